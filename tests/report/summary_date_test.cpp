// The summary's dates: the Gregorian date of a night's day number, on through the real
// calendar where the day labels count on past the month's end.
#include "report/summary_date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Day numbers count from 1979-12-31 as day 0, so adding 1 to a day number must step over month and
// year ends.
TEST(SummaryDate, DatesOfDayNumbers) {
  struct Case {
    const char* what;
    DayNumber date;
    const char* text;
  };
  // A day past the month's end runs on: 2026 has no leap day, so February 30 is two days after
  // February 28, March 2. In the last case 11,248,737 counts days from 1970-01-01, and 3651 is the
  // day 1979-12-31 on that count; the difference moves it to this epoch.
  const Case cases[] = {
      {"the epoch", 0, "1979-12-31"},
      {"day 1", 1, "1980-01-01"},
      {"the day after December 31", day_number({2026, 12, 31}) + 1, "2027-01-01"},
      {"December 32 of a run", day_number({2026, 12, 32}), "2027-01-01"},
      {"a leap day", day_number({2028, 2, 28}) + 1, "2028-02-29"},
      {"no leap day in 1900", day_number({1900, 2, 28}) + 1, "1900-03-01"},
      {"a leap day in 2000", day_number({2000, 2, 28}) + 1, "2000-02-29"},
      {"February 30 counts as March 2", day_number({2026, 2, 30}), "2026-03-02"},
      {"a fraction of a day is cut", day_number({2026, 12, 1.75f}), "2026-12-01"},
      {"the first year", day_number({1, 1, 1}), "0001-01-01"},
      {"beyond the calendar's last year, 32767", 2e7f, "far future"},
      {"before its first, -32767", -2e7f, "far past"},
      {"its last day", 11'248'737.0f - 3651, "32767-12-31"},
  };
  for (const Case& c : cases) EXPECT_EQ(calendar_date_text(c.date), c.text) << c.what;
}

// The Gregorian rules are applied from January 1582 on, with no days skipped in October of that
// year. ASSERT stops at the first wrong date instead of reporting each later one.
TEST(SummaryDate, EveryDayFrom1582To2400ReadsBackAsItsDate) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = 1582; year <= 2400; ++year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    for (int month = 1; month <= 12; ++month) {
      const int length = month == 2 && leap ? 29 : lengths[month - 1];
      for (int day = 1; day <= length; ++day) {
        char expected[48];
        std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", year, month, day);
        const DayNumber date = day_number(
            {static_cast<float>(year), static_cast<float>(month), static_cast<float>(day)});
        ASSERT_EQ(calendar_date_text(date), expected);
      }
    }
  }
}

}  // namespace
