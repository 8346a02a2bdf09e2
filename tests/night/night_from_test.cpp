// A report's night from either ephemeris: the sun's half handed over before the night is
// finished, and the same night as the ephemeris's own computation.
#include "night/night_from.h"

#include <gtest/gtest.h>

#include "night/precise_night_record.h"

namespace {

// The times are compared exactly, without a tolerance, since both nights should come from the same
// computation and not merely from similar ones.
void expect_same_crossings(const SunCrossings& a, const SunCrossings& b, const char* what) {
  EXPECT_EQ(a.path, b.path) << what;
  EXPECT_EQ(a.evening_pm, b.evening_pm) << what;
  EXPECT_EQ(a.morning_am, b.morning_am) << what;
}

// Every value the record is written from, and the moon's state and event.
void expect_same_values(const Night& a, const Night& b, const char* what) {
  EXPECT_EQ(a.day_label, b.day_label) << what;
  EXPECT_EQ(a.sun_ra_hours, b.sun_ra_hours) << what;
  EXPECT_EQ(a.sun_dec_degrees, b.sun_dec_degrees) << what;
  expect_same_crossings(a.sunset_sunrise, b.sunset_sunrise, what);
  expect_same_crossings(a.twilight, b.twilight, what);
  EXPECT_EQ(a.moon_ra_hours, b.moon_ra_hours) << what;
  EXPECT_EQ(a.moon_dec_degrees, b.moon_dec_degrees) << what;
  EXPECT_EQ(a.moon_age_days, b.moon_age_days) << what;
  EXPECT_EQ(a.moon_aspect_degrees, b.moon_aspect_degrees) << what;
  EXPECT_EQ(a.moon, b.moon) << what;
  EXPECT_EQ(a.phase.event, b.phase.event) << what;
  // Both nights must have a moon event or neither. The assertion leaves this function when they
  // differ, so the block below never reads an event that only one of them holds.
  ASSERT_EQ(a.moon_event.has_value(), b.moon_event.has_value()) << what;
  if (a.moon_event) {
    EXPECT_EQ(a.moon_event->hours, b.moon_event->hours) << what;
    EXPECT_EQ(a.moon_event->half, b.moon_event->half) << what;
  }
}

// Each expected night comes from calling that ephemeris's function directly, with the same site,
// date and day label as night_from() gets. A mix-up between the two would show as a difference in
// the values.
TEST(NightFrom, EachEphemerisGivesItsNightAndHandsOverTheSunFirst) {
  const NightSite london{51.5f, -0.12f, 0};
  const DayNumber date = day_number({2026, 12, 9});
  struct Case {
    const char* what;
    Ephemeris ephemeris;
    Night expected;
  };
  const Case cases[] = {
      {"model", Ephemeris::model, compute_night(london, date, 9)},
      {"precise", Ephemeris::precise, compute_precise_night(london, date, 9)},
  };
  for (const Case& c : cases) {
    int calls = 0;
    Night sun_half;
    // The callback counts its calls and copies the night it is handed. The copy keeps the state at
    // that moment, so whatever is filled in afterwards cannot make the checks on the sun's half
    // pass.
    const Night night = night_from(c.ephemeris, london, date, 9, [&](const Night& sun) {
      ++calls;
      sun_half = sun;
    });
    EXPECT_EQ(calls, 1) << c.what;
    expect_same_values(night, c.expected, c.what);
    // One evening time and one morning time, from different pairs of crossings, show that sunset
    // and twilight were both final when the sun's half was handed over.
    EXPECT_EQ(sun_half.sunset_sunrise.evening_pm, c.expected.sunset_sunrise.evening_pm) << c.what;
    EXPECT_EQ(sun_half.twilight.morning_am, c.expected.twilight.morning_am) << c.what;
    // Only the precise ephemeris fills moon_sky; a night from the model must leave it empty.
    EXPECT_EQ(night.moon_sky.has_value(), c.ephemeris == Ephemeris::precise) << c.what;
  }
}

}  // namespace
