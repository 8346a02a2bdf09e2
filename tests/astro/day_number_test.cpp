// Day numbers of calendar dates, against their true day counts.
#include "astro/day_number.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/failure.h"

namespace {

struct Case {
  const char* what;
  CalendarDate date;
  float expected;
};

TEST(DayNumber, KnownDates) {
  // Day 0 is 1979 December 31. For 2000 March 1, the twenty years from 1980 with their five leap
  // days give 7305, and 31 + 29 + 1 days of 2000 bring that to 7366.
  const Case cases[] = {
      {"1980 January 1 is day 1", {1980, 1, 1}, 1},
      {"the epoch", {1979, 12, 31}, 0},
      {"a year before", {1979, 1, 1}, -364},
      {"end of January", {1980, 1, 31}, 31},
      {"after the leap day of 1980", {1980, 3, 1}, 61},
      {"end of 1980", {1980, 12, 31}, 366},
      {"1981", {1981, 1, 1}, 367},
      {"a fractional day counts unchanged", {1980, 1, 1.5f}, 1.5f},
      {"running day 32 of January", {1980, 1, 32}, 32},
      {"1950 January 1", {1950, 1, 1}, -10956},
      {"2000 March 1 (a leap century)", {2000, 3, 1}, 7366},
  };
  for (const Case& c : cases) EXPECT_EQ(day_number(c.date), c.expected) << c.what;
}

TEST(DayNumber, RunningDaysAndCenturyYears) {
  // February 1980 has 29 days, so its 31st runs two days on into March.
  EXPECT_EQ(day_number({1980, 2, 31}), day_number({1980, 3, 2}));
  EXPECT_EQ(day_number({1990, 6, 32}), day_number({1990, 7, 2}));
  // 1900 and 2100 have no 29th of February: March 1 follows February 28.
  EXPECT_EQ(day_number({1900, 3, 1}), day_number({1900, 2, 28}) + 1);
  EXPECT_EQ(day_number({2100, 3, 1}), day_number({2100, 2, 28}) + 1);
  // 2000 divides by 400 and keeps its February 29, so here March 1 lies two days on.
  EXPECT_EQ(day_number({2000, 3, 1}), day_number({2000, 2, 28}) + 2);
}

TEST(DayNumber, EveryGregorianDateFrom1600To2499GetsItsTrueCount) {
  using namespace std::chrono;
  const sys_days epoch = year{1979} / December / 31;
  for (sys_days day = year{1600} / January / 1; day < sys_days{year{2500} / January / 1};
       day += days{1}) {
    const year_month_day date{day};
    const CalendarDate calendar{static_cast<float>(int{date.year()}),
                                static_cast<float>(unsigned{date.month()}),
                                static_cast<float>(unsigned{date.day()})};
    // Counts in this span stay below 200,000 either way, far under 2^24, so each is exact as a
    // single and can be compared for equality. ASSERT stops at the first wrong date.
    ASSERT_EQ(day_number(calendar), static_cast<float>((day - epoch).count()))
        << int{date.year()} << "-" << unsigned{date.month()} << "-" << unsigned{date.day()};
  }
}

// December's own term is 275 × 12 / 9 = 366 without its fraction, 15 less than 381, so day 1 of
// month 12.5 meets day 16 of month 12.
TEST(DayNumber, FractionalMonthsAndTwoDigitYearsCountAsEntered) {
  // A month of 12.5 counts 275 × 12.5 / 9 = 381 days into the year, as December 16 to 17 would.
  EXPECT_EQ(day_number({1990, 12.5f, 1}), day_number({1990, 12, 16}));
  // The year 90 is the year 90, not 1990.
  EXPECT_LT(day_number({90, 1, 1}), -600000);
}

TEST(DayNumber, ADateBeyondSinglePrecisionFailsWithOverflow) {
  // 1e30 years make about 3.7e32 days, which a single can hold; 1e37 years would make about
  // 3.7e39, past its limit of about 3.4e38.
  EXPECT_NO_THROW(day_number({1e30f, 1, 1}));
  try {
    day_number({1e37f, 1, 1});
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Overflow");
  }
}

}  // namespace
