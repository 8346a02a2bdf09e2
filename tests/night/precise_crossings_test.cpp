// The altitude search: pairs of crossings hidden between samples, refinement, directions.
#include <gtest/gtest.h>

#include <algorithm>

#include "night/precise_crossings.h"
#include "night/precise_night.h"

namespace {

constexpr double minute = 1.0 / 1440;                 // days
constexpr double atlanta_2000_jan_1_noon = 5.0 / 24;  // UT, days from J2000.0 (noon UT)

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
  ASSERT_EQ(series.count, max_altitude_samples + 2);  // the highest and the lowest turn
  const int lowest = static_cast<int>(
      std::min_element(series.altitude, series.altitude + series.count) - series.altitude);
  const double turn = series.altitude[lowest];
  const double lowest_sample = std::min(series.altitude[lowest - 1], series.altitude[lowest + 1]);
  ASSERT_LT(turn, lowest_sample);
  const double level = 0.5 * (turn + lowest_sample);

  const LevelCrossings crossings = level_crossings(sky, SkyBody::sun_centre, series, level);
  EXPECT_EQ(crossings.path, AltitudePath::crosses);
  ASSERT_TRUE(crossings.first_setting && crossings.first_rising);
  EXPECT_LT(*crossings.first_setting, series.time[lowest]);
  EXPECT_GT(*crossings.first_rising, series.time[lowest]);
  EXPECT_LT(*crossings.first_rising - *crossings.first_setting, 10 * minute);
  // So close to the turn the altitude moves by about 3e-5 deg a second, and the crossings are
  // found to 0.15 s.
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
