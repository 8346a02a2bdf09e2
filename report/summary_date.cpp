#include "report/summary_date.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Days from 1970 January 1 to the day-number epoch, 1979 December 31.
constexpr std::int64_t epoch_from_1970 = 3651;
// Days from 0000 March 1 to 1970 January 1 in the proleptic Gregorian calendar; the year is
// counted from March so that the leap day ends it.
constexpr std::int64_t march_0000_to_1970 = 719468;
constexpr std::int64_t days_per_400_years = 146097;
constexpr std::int64_t days_per_100_years = 36524;
constexpr std::int64_t days_per_4_years = 1460;
constexpr std::int64_t last_day_of_400_years = 146096;
constexpr std::int64_t days_per_year = 365;
constexpr std::int64_t years_per_era = 400;
constexpr std::int64_t leap_year_every = 4;
constexpr std::int64_t century_years = 100;
// Months from March: 153 days in every 5 months (31 30 31 30 31).
constexpr std::int64_t days_per_5_months = 153;
constexpr std::int64_t months_per_5 = 5;
constexpr std::int64_t month_start_shift = 2;  // days, so that the month starts fall on whole days
constexpr std::int64_t march = 3;
constexpr std::int64_t months_march_to_december = 10;
constexpr std::int64_t months_per_year = 12;
constexpr std::int64_t last_month_of_counting_year = 2;  // February
constexpr double whole_days_held = 16777216;             // 2^24

struct CivilDate {
  std::int64_t year;
  std::int64_t month;  // 1 to 12
  std::int64_t day;    // 1 to 31
};

std::int64_t floor_divide(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The Gregorian date of a count of days from 1970 January 1 (after H. Hinnant's
// civil_from_days: 400-year eras, years counted from March).
CivilDate civil_date(std::int64_t days_from_1970) {
  const std::int64_t days_from_march_0000 = days_from_1970 + march_0000_to_1970;
  const std::int64_t era = floor_divide(days_from_march_0000, days_per_400_years);
  const std::int64_t day_of_era = days_from_march_0000 - era * days_per_400_years;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / days_per_4_years + day_of_era / days_per_100_years -
       day_of_era / last_day_of_400_years) /
      days_per_year;
  const std::int64_t day_of_year =
      day_of_era - (days_per_year * year_of_era + year_of_era / leap_year_every -
                    year_of_era / century_years);
  const std::int64_t month_from_march =
      (months_per_5 * day_of_year + month_start_shift) / days_per_5_months;
  const std::int64_t day =
      day_of_year - (days_per_5_months * month_from_march + month_start_shift) / months_per_5 + 1;
  const std::int64_t month = month_from_march < months_march_to_december
                                 ? month_from_march + march
                                 : month_from_march + march - months_per_year;
  const std::int64_t year = year_of_era + era * years_per_era +
                            (month <= last_month_of_counting_year ? 1 : 0);
  return {year, month, day};
}

}  // namespace

std::string calendar_date_text(DayNumber date) {
  const double whole_days = std::floor(double{date});
  if (whole_days >= whole_days_held) return "far future";
  if (whole_days <= -whole_days_held) return "far past";
  const CivilDate civil = civil_date(static_cast<std::int64_t>(whole_days) + epoch_from_1970);
  char text[80];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(civil.year),
                static_cast<long long>(civil.month), static_cast<long long>(civil.day));
  return text;
}
