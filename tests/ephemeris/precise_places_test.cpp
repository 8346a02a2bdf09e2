// The sun's and the moon's apparent places and the moon's age against published values.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/precise_moon.h"
#include "ephemeris/precise_moon_age.h"
#include "ephemeris/precise_night.h"
#include "ephemeris/precise_sun.h"

namespace {

constexpr double j2000 = 2451545.0;          // Julian date of J2000.0
constexpr double arcsecond = 1.0 / 3600;     // degrees
constexpr double day_zero = 2444238.5;       // Julian date of day number 0

// Degrees apart on the sky of two places given as right ascension (degrees) and declination.
double degrees_apart(double ra1, double dec1, double ra2, double dec2) {
  const double r = M_PI / 180;
  const double c = std::sin(dec1 * r) * std::sin(dec2 * r) +
                   std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((ra1 - ra2) * r);
  return std::acos(std::fmin(c, 1.0)) / r;
}

TEST(ApparentPlaces, TheSunAndTheMoonOfMeeusExamples) {
  // Meeus, Astronomical Algorithms (2nd ed.): example 25.b, the sun at 1992 October 13.0 TD
  // from the full VSOP87; example 47.a, the moon at 1992 April 12.0 TD. Both apparent, of
  // date.
  const double sun_tt = 2448908.5 - j2000;
  const DateFrame sun_frame = frame_of_date({.ut = sun_tt, .tt = sun_tt});
  const EquatorialPlace sun =
      equatorial_place(apparent_sun(sun_track(sun_tt), sun_frame, sun_tt));
  EXPECT_LT(degrees_apart(sun.right_ascension_hours * 15, sun.declination_degrees, 198.378178,
                          -7.783871),
            0.5 * arcsecond);

  const double moon_tt = 2448724.5 - j2000;
  const DateFrame moon_frame = frame_of_date({.ut = moon_tt, .tt = moon_tt});
  const BodyPlace moon_place = apparent_moon_at(moon_frame, moon_tt);
  const EquatorialPlace moon = equatorial_place(moon_place);
  EXPECT_LT(degrees_apart(moon.right_ascension_hours * 15, moon.declination_degrees, 134.688470,
                          13.768368),
            0.5 * arcsecond);
  EXPECT_NEAR(ecliptic_longitude(moon_place, moon_frame), 133.167265, 0.5 * arcsecond);
}

TEST(ApparentPlaces, TheInterpolatedMoonFollowsTheSeries) {
  // Nodes 5 hours apart, as the night uses them; the worst place is between nodes.
  const double first = 8000.3;
  const double last = first + 20.0 / 24;
  const DateFrame frame = frame_of_date({.ut = first, .tt = first});
  const MoonTrack track = moon_track(first, last);
  for (double tt = first; tt <= last; tt += 0.0173) {
    const EquatorialPlace interpolated = equatorial_place(apparent_moon(track, frame, tt));
    const EquatorialPlace direct = equatorial_place(apparent_moon_at(frame, tt));
    EXPECT_LT(degrees_apart(interpolated.right_ascension_hours * 15,
                            interpolated.declination_degrees, direct.right_ascension_hours * 15,
                            direct.declination_degrees),
              0.01 * arcsecond)
        << tt;
  }
}

TEST(MoonAge, DaysSinceKnownNewMoons) {
  // The new moon of 1977 February 18, 3:37:42 TD (Meeus, example 49.a), which is 3:36:54 UT,
  // and that of 2000 January 6, 18:14 UT (the U.S. Naval Observatory's phases of the moon).
  struct Case {
    const char* what;
    PreciseSite site;
    double date;  // day number of the local date
    double age;   // days at 9 p.m. local
  };
  const Case cases[] = {
      {"1977 February 20, 21:00 UT", {51.5, 0, 0}, 2443194.5 - day_zero,
       2 + (21 * 3600 - (3 * 3600 + 36 * 60 + 54)) / 86400.0},
      {"2000 January 9, 9 p.m. EST", {33.75, -84.39, -5}, 2451552.5 - day_zero,
       3 + (26 * 60 - (18 * 60 + 14)) / 1440.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(precise_night(c.site, c.date).moon_age_days, c.age, 0.001) << c.what;
}

TEST(MoonAge, TheAgeFollowsTheAspectThroughTwoMonths) {
  // The aspect grows by 10 to 15 degrees a day, and the age by one day a night, but for the
  // night after each new moon, when both start again near 0.
  const PreciseSite atlanta{33.75, -84.39, -5};
  PreciseNight before = precise_night(atlanta, 7306);
  int new_moons = 0;
  for (int day = 7307; day < 7306 + 60; ++day) {
    const PreciseNight night = precise_night(atlanta, day);
    if (night.moon_aspect_degrees < before.moon_aspect_degrees) {
      ++new_moons;
      EXPECT_LT(night.moon_age_days, 1) << day;
      EXPECT_NEAR(night.moon_age_days * 12.19, night.moon_aspect_degrees, 3) << day;
    } else {
      EXPECT_NEAR(night.moon_age_days - before.moon_age_days, 1, 2e-5) << day;  // 2 s
      const double gain = night.moon_aspect_degrees - before.moon_aspect_degrees;
      EXPECT_GT(gain, 10) << day;
      EXPECT_LT(gain, 15.5) << day;
    }
    before = night;
  }
  EXPECT_EQ(new_moons, 2);
}

}  // namespace
