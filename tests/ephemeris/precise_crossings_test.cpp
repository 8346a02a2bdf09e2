// The altitude search: pairs of crossings hidden between samples, refinement, directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "ephemeris/precise_crossings.h"
#include "ephemeris/precise_night.h"

namespace {

constexpr double minute = 1.0 / 1440;                 // days
constexpr double atlanta_2000_jan_1_noon = 5.0 / 24;  // UT, days from J2000.0 (noon UT)
constexpr double day_number_of_2026_jan_1 = 16803;    // days from 1979 December 31
constexpr double noon_of_2026_jan_1 = 9497;              // 12:00 UT, days from J2000.0

// The sky of the night of 2000 January 1 at Atlanta and the sun's altitudes through it.
struct SunNight {
  NightSky sky;
  AltitudeSeries series;
};

SunNight atlanta_sun_night() {
  SunNight night;
  night.sky =
      night_sky(33.75, -84.39, atlanta_2000_jan_1_noon, atlanta_2000_jan_1_noon + 4.0 / 24);
  night.series = altitude_series(night.sky, SkyBody::sun_centre, atlanta_2000_jan_1_noon,
                                 atlanta_2000_jan_1_noon + 1);
  return night;
}

TEST(LevelCrossings, APairHiddenBetweenTwoSamplesIsFoundAtTheTurn) {
  // Near its lowest, around local midnight, the sun's altitude turns. A level between the
  // lowest sample and the true lowest altitude lies under no sample at all; only the turning
  // point shows the sun below it, and the pair of crossings on either side of the turn.
  const auto [sky, series] = atlanta_sun_night();
  ASSERT_EQ(series.count, 12 + 1 + 2);  // two-hourly, both ends, the highest and lowest turn
  // The sun's heights are the sines of its altitudes.
  const int lowest = static_cast<int>(
      std::min_element(series.height, series.height + series.count) - series.height);
  const auto degrees = [](double sine) { return std::asin(sine) * 180 / std::numbers::pi; };
  const double turn = degrees(series.height[lowest]);
  const double lowest_sample =
      degrees(std::min(series.height[lowest - 1], series.height[lowest + 1]));
  ASSERT_LT(turn, lowest_sample);
  const double level = 0.5 * (turn + lowest_sample);

  const LevelCrossings crossings = level_crossings(sky, SkyBody::sun_centre, series, level);
  EXPECT_EQ(crossings.path, AltitudePath::crosses);
  ASSERT_TRUE(crossings.first_setting && crossings.first_rising);
  EXPECT_LT(*crossings.first_setting, series.time[lowest]);
  EXPECT_GT(*crossings.first_rising, series.time[lowest]);
  EXPECT_LT(*crossings.first_rising - *crossings.first_setting, sampling_step);
  // So close to the turn the altitude moves by about 3e-5 deg a second, and the crossings are
  // found to 0.01 s.
  for (double t : {*crossings.first_setting, *crossings.first_rising})
    EXPECT_NEAR(sky_altitude(sky, SkyBody::sun_centre, t), level, 1e-5);

  // Just below the turn, the sun stays above the level all night.
  const LevelCrossings above = level_crossings(sky, SkyBody::sun_centre, series, turn - 1e-6);
  EXPECT_EQ(above.path, AltitudePath::stays_above);
  EXPECT_FALSE(above.first_setting || above.first_rising);
}

TEST(LevelCrossings, EachCrossingIsRefinedToTheLevelInItsDirection) {
  // The sunset: above the level a minute before, below it a minute after; to 0.15 s, the sun's
  // altitude changes by under 2 arcseconds.
  const auto [sky, series] = atlanta_sun_night();
  const double level = -50.0 / 60;
  const LevelCrossings sun = level_crossings(sky, SkyBody::sun_centre, series, level);
  ASSERT_TRUE(sun.first_setting && sun.first_rising);
  EXPECT_NEAR(sky_altitude(sky, SkyBody::sun_centre, *sun.first_setting), level, 2.0 / 3600);
  EXPECT_GT(sky_altitude(sky, SkyBody::sun_centre, *sun.first_setting - minute), level);
  EXPECT_LT(sky_altitude(sky, SkyBody::sun_centre, *sun.first_setting + minute), level);
  EXPECT_LT(sky_altitude(sky, SkyBody::sun_centre, *sun.first_rising - minute), level);
  EXPECT_GT(sky_altitude(sky, SkyBody::sun_centre, *sun.first_rising + minute), level);
  // Up at noon, then the sunset and the sunrise in turn, the whole list of the span.
  EXPECT_TRUE(sun.starts_above);
  ASSERT_EQ(sun.count, 2);
  EXPECT_EQ(sun.time[0], *sun.first_setting);
  EXPECT_EQ(sun.time[1], *sun.first_rising);
}

TEST(PreciseNight, TheMoonIsUpOrDownAsItsCrossingsSayAtEveryMoment) {
  // Two months at Tromso from January 2026, where the moon's crossings come at every hour, and
  // at Alert (82.5 N) from December 2026, dark from noon (its moon followed from noon): the state at the span's start is the limb's
  // altitude there, each crossing turns it, and between crossings (at their middles) the limb is
  // on the side the state says. The event is the first of its kind from 4 p.m., and a moon that
  // stays up or down has no crossing from 4 p.m.
  const double level = -34.0 / 60;
  struct Site {
    PreciseSite site;
    int first_day;  // days after 2026 January 1
  };
  int two_crossings = 0, from_noon = 0;
  for (const auto& [site, first_day] : {Site{{69.65, 18.96, 1}, 0}, Site{{82.5, -62.35, -5}, 334}}) {
    for (int k = first_day; k < first_day + 60; ++k) {
      const PreciseNight night = precise_night(site, day_number_of_2026_jan_1 + k);
      const PreciseMoonSky& moon = night.moon_sky;
      const double noon = noon_of_2026_jan_1 - site.zone_offset / 24 + k;
      const NightSky sky = night_sky(site.latitude, site.longitude, noon, noon + moon.start / 24);
      const auto up_at = [&](double hours) {
        return sky_altitude(sky, SkyBody::moon_upper_limb, noon + hours / 24) > level;
      };
      EXPECT_EQ(up_at(moon.start + 1e-6), moon.up_at_start) << k;
      bool up = moon.up_at_start;
      double from = moon.start;
      bool crossed_from_four = false;
      std::optional<double> first_chosen;
      for (int i = 0; i < moon.crossing_count; ++i) {
        const double at = moon.crossing[i];
        EXPECT_EQ(up_at((from + at) / 2), up) << k << " before crossing " << i;
        if (at >= 4) {
          crossed_from_four = true;
          if (up == night.moon_sets && !first_chosen) first_chosen = at;
        }
        up = !up;
        from = at;
      }
      EXPECT_EQ(up_at((from + 24) / 2), up) << k << " after the last crossing";
      EXPECT_EQ(night.moon_event, first_chosen) << k;
      EXPECT_EQ(night.moon_path == AltitudePath::crosses, crossed_from_four) << k;
      if (moon.crossing_count >= 2) ++two_crossings;
      if (moon.start == 0) ++from_noon;
    }
  }
  EXPECT_GT(two_crossings, 10);
  EXPECT_GT(from_noon, 20);
}

TEST(PreciseNight, TheMoonEventIsTheChosenCrossingFrom4PM) {
  // A month of nights: the setting while the aspect is below 190 degrees, the rising from 190
  // on, each at or after 4 p.m. and with the moon's limb moving the chosen way through -0:34.
  const PreciseSite atlanta{33.75, -84.39, -5};
  const double level = -34.0 / 60;
  int settings = 0, risings = 0;
  for (int day = 7306; day < 7306 + 30; ++day) {
    const PreciseNight night = precise_night(atlanta, day);
    if (!night.moon_event) continue;
    const double noon = atlanta_2000_jan_1_noon + (day - 7306);
    const NightSky sky = night_sky(33.75, -84.39, noon, noon + 4.0 / 24);
    const double event = noon + *night.moon_event / 24;
    const double before = sky_altitude(sky, SkyBody::moon_upper_limb, event - minute);
    const double after = sky_altitude(sky, SkyBody::moon_upper_limb, event + minute);
    EXPECT_GE(*night.moon_event, 4) << day;
    EXPECT_EQ(night.moon_sets, before > level && after < level) << day;
    EXPECT_EQ(!night.moon_sets, before < level && after > level) << day;
    (night.moon_sets ? settings : risings) += 1;
  }
  EXPECT_GT(settings, 10);
  EXPECT_GT(risings, 10);
}

}  // namespace
