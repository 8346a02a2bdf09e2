// TT - UT from the Espenak-Meeus fit against the observed values and at the fit's far ends.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/precise_delta_t.h"

namespace {

TEST(DeltaT, WithinAFifthOfASecondOfTheObservedValuesFrom1900To2005) {
  // TT - UT observed at the start of each year (the Astronomical Almanac's table, as Meeus
  // gives it in Astronomical Algorithms, table 10.A, and the IERS since).
  struct Case {
    double year, observed_seconds;
  };
  const Case cases[] = {
      {1900, -2.72}, {1910, 10.46}, {1920, 21.16}, {1930, 24.02}, {1940, 24.33}, {1950, 29.15},
      {1960, 33.15}, {1970, 40.18}, {1980, 50.54}, {1990, 56.86}, {2000, 63.83}, {2005, 64.69},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(delta_t_seconds(c.year), c.observed_seconds, 0.2) << c.year;
}

TEST(DeltaT, ThePiecesMeetWithinAThirdOfASecond) {
  // A wrong coefficient or origin in one piece shows as a jump where it meets its neighbour.
  const double joins[] = {-500, 500, 1600, 1700, 1800, 1860, 1900,
                          1920, 1941, 1961, 1986, 2005, 2050, 2150};
  for (double year : joins)
    EXPECT_NEAR(delta_t_seconds(year - 1e-9), delta_t_seconds(year), 0.3) << year;
}

TEST(DeltaT, TheLongTermParabolaBeyondThePieces) {
  struct Case {
    const char* what;
    double year, seconds, tolerance;
  };
  const Case cases[] = {
      {"1583: the piece from 500 to 1600, worked by hand", 1583, 129.0, 0.1},
      {"3000: -20 + 32 u^2", 3000, -20 + 32 * 11.8 * 11.8, 1e-9},
      {"9999", 9999, -20 + 32 * 81.79 * 81.79, 1e-6},
      {"-1000", -1000, -20 + 32 * 28.2 * 28.2, 1e-6},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(delta_t_seconds(c.year), c.seconds, c.tolerance) << c.what;
  EXPECT_TRUE(std::isfinite(delta_t_seconds(1e7)));
}

TEST(DecimalYear, FromTheJulianDate) {
  EXPECT_DOUBLE_EQ(decimal_year(2451544.5), 2000.0);           // 2000 January 1, 0 h
  EXPECT_NEAR(decimal_year(2451544.5 + 365.2425 / 2), 2000.5, 1e-12);
  EXPECT_NEAR(decimal_year(2415020.5), 1900.0, 0.003);          // 1900 January 1, 0 h
}

}  // namespace
