// compute_nights() against compute_night(), the one-night form: every field of every night of
// 400 years at six sites, bit for bit, with the scalar maths and with the vector maths (with
// and without the lanes) where the processor has them; and a run whose nights fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "night/night.h"
#include "tests/support/night_difference.h"

namespace {

// Nights that differ between compute_nights() with the maths given and compute_night(), over
// every night of 1800 to 2199, a year a call (365 or 366 nights: whole blocks and a part).
long nights_that_differ(const NightSite& site, const ColumnMaths& maths, long& compared) {
  long differ = 0;
  std::vector<Night> nights(366);
  for (int year = 1800; year < 2200; ++year) {
    const CalendarDate first{static_cast<float>(year), 1, 1};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const std::span<Night> span(nights.data(), leap ? 366 : 365);
    EXPECT_EQ(compute_nights(site, first, span, maths), span.size());
    CalendarDate date = first;
    for (const Night& night : span) {
      const std::string difference =
          night_difference(night, compute_night(site, day_number(date), date.day));
      if (!difference.empty() && ++differ <= 3)
        ADD_FAILURE() << "night " << date.year << "-1-" << date.day << ": " << difference;
      date = next_night_date(date);
      ++compared;
    }
  }
  return differ;
}

// Atlanta, London, Sydney, Tromsø (midnight sun, polar night, the moon up all day), McMurdo, and
// a site whose longitude and zone offset lie beyond two turns and two days, so that the clock
// times take the far reduction.
constexpr NightSite sites[] = {{33.75f, -84.39f, -5},  {51.5f, -0.12f, 0},
                               {-33.87f, 151.2f, 10},  {69.65f, 18.96f, 1},
                               {-77.85f, 166.67f, 12}, {40, -1000, 30}};

TEST(NightBlocks, ScalarMathsGivesEveryNightBitForBit) {
  long compared = 0;
  for (const NightSite& site : sites)
    EXPECT_EQ(nights_that_differ(site, scalar_column_maths(), compared), 0);
  EXPECT_EQ(compared, std::ssize(sites) * 146097);
}

TEST(NightBlocks, VectorMathsGivesEveryNightBitForBit) {
  const std::optional<ColumnMaths> vector = vector_column_maths();
  if (!vector) GTEST_SKIP() << "no vector maths in this build or on this processor";
  long compared = 0;
  for (const NightSite& site : sites) EXPECT_EQ(nights_that_differ(site, *vector, compared), 0);
  EXPECT_EQ(compared, std::ssize(sites) * 146097);
}

// The vector functions with the block's steps night by night, as on a processor whose vector
// maths have no lanes.
TEST(NightBlocks, VectorMathsWithoutTheLanesGivesEveryNightBitForBit) {
  std::optional<ColumnMaths> vector = vector_column_maths();
  if (!vector || !vector->lanes) GTEST_SKIP() << "no lanes in this build or on this processor";
  vector->lanes = nullptr;
  long compared = 0;
  for (const NightSite& site : sites) EXPECT_EQ(nights_that_differ(site, *vector, compared), 0);
  EXPECT_EQ(compared, std::ssize(sites) * 146097);
}

TEST(NightBlocks, ARunOfNightsThatFailComputesNone) {
  // A day beyond single precision's whole numbers: the one-night form fails with "Overflow".
  const NightSite site{33.75f, -84.39f, -5};
  const CalendarDate far{1990, 1, 3e38f};
  std::vector<Night> nights(100);
  EXPECT_EQ(compute_nights(site, far, nights), 0u);
  try {
    compute_night(site, day_number(far), far.day);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Overflow");
  }
  EXPECT_EQ(compute_nights(site, {1990, 1, 1}, std::span(nights).first(0)), 0u);
}

}  // namespace
