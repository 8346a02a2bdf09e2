#include "astro/day_number.h"

#include <cmath>

#include "base/single.h"

namespace {

// The calendar formula counts whole days from a fixed origin; the offset makes 1979 December 31
// day 0.
constexpr double days_per_year_term = 367;       // days a year, less the leap-cycle term below
constexpr double epoch_offset = 723210;          // days from the formula's origin to the epoch
constexpr double leap_cycle_days = 7;            // 7 days taken back over every 4 years
constexpr double leap_cycle_years = 4;
constexpr double month_days_numerator = 275;     // floor(275 M / 9): days before the month
constexpr double month_days_denominator = 9;
constexpr double months_after_february = 9;      // M + 9 reaches 12 from March on
constexpr double months_per_year = 12;
constexpr double first_month_of_counting_year = 3;  // the century rule counts years from March
constexpr double years_per_century = 100;
constexpr double dropped_leap_days = 3;          // of every 4 century years, 3 have no leap day
constexpr double centuries_per_cycle = 4;

}  // namespace

DayNumber day_number(CalendarDate date) {
  const double year = date.year;
  const double month = date.month;
  const float year_term = as_single(
      -std::floor(leap_cycle_days *
                  (year + std::floor((month + months_after_february) / months_per_year)) /
                  leap_cycle_years));
  // The century correction counts the year from March, so that January and February belong to
  // the year before, as the leap day at their end does.
  const float counting_year = as_single(month >= first_month_of_counting_year ? year : year - 1);
  const float century_term = as_single(
      -std::floor((dropped_leap_days * std::floor(counting_year / years_per_century) +
                   dropped_leap_days) /
                  centuries_per_cycle));
  const float days_in_year = as_single(
      std::floor(month_days_numerator * month / month_days_denominator) + year_term +
      date.day + century_term);
  return as_single(days_per_year_term * year - epoch_offset + days_in_year);
}
