// Ecliptic to equatorial places, rise and set sidereal times, and clock times.
#include <gtest/gtest.h>


#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "astro/moon.h"
#include "astro/rise_set.h"
#include "astro/sun.h"

namespace {

TEST(EclipticToEquatorial, SolsticesEquinoxesAndTheMoonAtDay100) {
  struct Case {
    const char* what;
    EclipticPosition ecliptic;
    double right_ascension, declination, tolerance;
  };
  // At a solstice the declination is the full tilt of the ecliptic, 23.44184 degrees. The March
  // equinox has tolerance 0, so right ascension must be exactly 360: a full turn stands for 0.
  const Case cases[] = {
      {"June solstice", {90, 0}, 90, 23.44184, 1e-5},
      {"December solstice", {270, 0}, 270, -23.44184, 1e-5},
      {"March equinox: 360, not 0", {0, 0}, 360, 0, 0},
      {"September equinox", {180, 0}, 180, 0, 1e-6},
  };
  for (const Case& c : cases) {
    const EquatorialPosition q = ecliptic_to_equatorial(c.ecliptic);
    EXPECT_NEAR(q.right_ascension, c.right_ascension, c.tolerance) << c.what;
    EXPECT_NEAR(q.declination, c.declination, c.tolerance) << c.what;
  }
  // The moon's place depends on the sun's, so both must be taken for the same day number.
  const MoonPosition moon = moon_position(100, sun_position(100));
  const EquatorialPosition q = ecliptic_to_equatorial(moon.ecliptic);
  EXPECT_NEAR(q.right_ascension, 297, 0.5);
  EXPECT_NEAR(q.declination, -18.4, 0.05);
}

TEST(RiseSetSiderealTimes, SettingAndRisingAtLatitudes40_50And70) {
  struct Case {
    const char* what;
    float right_ascension, declination, latitude, altitude;
    double setting, rising;
    AltitudePath path;
  };
  // Right ascension is in degrees, the results in sidereal hours. For the equinox sunset, the hour
  // angle's cosine is sin(-0.85) / cos(40) = -0.0194, an angle of 91.1 degrees or 6.07 hours, so
  // the body sets at 12 + 6.07 and rises at 12 - 6.07. Where there is no crossing, both times are
  // 0 and only the path tells which side the body keeps to. Latitude 1000 has the sine and cosine
  // of -80, where declination 10 climbs to 0 degrees at most, below the 0.1 asked for.
  const Case cases[] = {
      {"equinox sunset at 40", 180, 0, 40, -0.85f, 18.07, 5.93, AltitudePath::crosses},
      {"equinox twilight at 40", 180, 0, 40, -18, 19.59, 4.41, AltitudePath::crosses},
      {"solstice sunset at 40", 90, 23.44184f, 40, -0.85f, 13.51, 22.49, AltitudePath::crosses},
      {"midnight sun at 70", 90, 23.44184f, 70, -0.85f, 0, 0, AltitudePath::stays_above},
      {"twilight all night at 50", 90, 23.44184f, 50, -18, 0, 0, AltitudePath::stays_above},
      {"polar night at 70", 270, -23.44184f, 70, -0.85f, 0, 0, AltitudePath::stays_below},
      {"the pole: no crossing", 90, 10, 90, 0.1f, 0, 0, AltitudePath::stays_above},
      {"far beyond the pole", 90, 10, 1000, 0.1f, 0, 0, AltitudePath::stays_below},
  };
  for (const Case& c : cases) {
    const RiseSetTimes times =
        rise_set_sidereal_times(c.right_ascension, c.declination, c.latitude, c.altitude);
    EXPECT_NEAR(times.setting, c.setting, 0.01) << c.what;
    EXPECT_NEAR(times.rising, c.rising, 0.01) << c.what;
    EXPECT_EQ(times.path, c.path) << c.what;
  }
}

TEST(RiseSetSiderealTimes, JustTouchingGivesEqualTimes) {
  // At the equator a body on the equator stands at 90 degrees once (hour angle 0) and at -90
  // once (hour angle 180).
  const RiseSetTimes overhead = rise_set_sidereal_times(100, 0, 0, 90);
  EXPECT_EQ(overhead.setting, overhead.rising);
  EXPECT_NEAR(overhead.setting, 100 / 15.0, 1e-5);
  // Apart from the single touch the body is under 90 degrees, so a touch at the top counts as
  // staying below.
  EXPECT_EQ(overhead.path, AltitudePath::stays_below);
  const RiseSetTimes underfoot = rise_set_sidereal_times(100, 0, 0, -90);
  // Setting is at 100 + 180 = 280 degrees and rising at 100 - 180 = -80, which a full turn brings
  // to 280 as well.
  EXPECT_EQ(underfoot.setting, underfoot.rising);
  EXPECT_NEAR(underfoot.setting, 280 / 15.0, 1e-5);
  EXPECT_EQ(underfoot.path, AltitudePath::stays_above);
}

// The order matters: taking the 24 hours off after the factor would shift the result by 24 ×
// 0.00273 = 0.0655 hours, about four minutes, against a tolerance of 0.001. For day -10, one cycle
// more gives 355.25, T0 is 5.938 and u is 12 - 5.938 = 6.062.
TEST(SiderealToClockTime, TheIntervalIsBroughtIntoTheDayBeforeTheClockHourFactor) {
  struct Case {
    const char* what;
    float sidereal_time, longitude;
    DayNumber d;
    float zone;
    double expected;
  };
  // Greenwich sidereal time G = T - longitude / 15 and T0 = 0.0657098 n - 17.405 on cycle day n;
  // the interval u = G - T0 is reduced into the day first, then times 0.99727 plus the zone.
  const Case cases[] = {
      {"12 h at day 0: u 29.405 becomes 5.405", 12, 0, 0, 0, 5.405 * 0.99727},
      {"0.5 h at day 0: u 17.905 stays", 0.5f, 0, 0, 0, 17.905 * 0.99727},
      {"12 h at day -10, counted in the cycle", 12, 0, -10, 0, 6.0618 * 0.99727},
      {"west longitude and zone: u 34.405", 12, -75, 0, -5, 10.405 * 0.99727 - 5},
      {"a negative interval: u -1.3077 at day 300", 1, 0, 300, 0, (24 - 1.30706) * 0.99727},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(sidereal_to_clock_time(c.sidereal_time, c.longitude, c.d, c.zone), c.expected,
                0.001)
        << c.what;
}

TEST(SiderealToClockTime, DaysBeforeTheEpochFallIntoTheSameCycleAsLaterOnes) {
  // Four cycles of 365.25 days are 1461 whole days: the same day in the cycle.
  for (float d : {-10.3f, -10957.25f, -29220.0f, -1.0f}) {
    // The shift of 58440 days is 160 cycles, enough to carry even day -29220 past the epoch.
    for (float lst : {0.5f, 6.0f, 12.0f, 23.9f})
      EXPECT_EQ(sidereal_to_clock_time(lst, -84.39f, d, -5),
                sidereal_to_clock_time(lst, -84.39f, d + 1461 * 40, -5))
          << d << " " << lst;
  }
}

TEST(SiderealToClockTime, HugeDayNumbersEndWithinTheDay) {
  // Neighbouring singles near 1e30 lie about 7.6e22 apart, so subtracting one cycle at a time
  // would leave the value unchanged and never end. The clock time means nothing at this size; only
  // its range is checked.
  for (float d : {1e30f, -1e30f, 3e38f}) {
    const float t = sidereal_to_clock_time(12, 0, d, 0);
    EXPECT_GT(t, 0) << d;
    EXPECT_LE(t, 24) << d;
  }
}

}  // namespace
