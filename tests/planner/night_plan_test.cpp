// Nights rated by the moon rule, and the sky at an instant judged: tables of made-up nights
// and altitudes, each row naming what it shows.
#include "planner/night_plan.h"

#include <gtest/gtest.h>

#include "planner/sky_state.h"

namespace {

using namespace std::chrono;

// A fixed instant, 18:00 UTC, from which the intervals below are measured as offsets, so no
// ephemeris takes part in the expected values.
const UtcTime evening = sys_days{2026y / December / 1} + 18h;

// Count, interval and total are set by hand and have to agree: the tests compare totals as well as
// the instants of a window.
Intervals one_interval(minutes start, minutes length) {
  Intervals list;
  list.count = 1;
  list.interval[0] = {evening + start, evening + start + length};
  list.total = length;
  return list;
}

TEST(NightPlan, RatingsByTheMoonRule) {
  struct Case {
    const char* what;
    minutes dark, moonless;
    double lit;  // fraction
    MoonRule rule;
    NightRating rating;
    minutes good;
  };
  const MoonRule down{};
  // The limit is a percentage while lit is a fraction. At 0.2 the moon is 20% lit, under 30, so
  // the whole 600 minutes count as good; at 0.35 it is over the limit and only the 90 moonless
  // minutes count.
  const MoonRule below_30{false, 30};
  // The least window is 60 minutes, and exactly 60 is enough. A shorter stretch still appears in
  // good, as with 59, but the rating falls to moonlit. The last row shows that the length outranks
  // the moon: 30 dark minutes, all moonless, do not rate best.
  const Case cases[] = {
      {"moon down all the dark", 600min, 600min, 0.4, down, NightRating::best, 600min},
      {"moon down part of it", 600min, 90min, 0.4, down, NightRating::usable, 90min},
      {"exactly the least window", 600min, 60min, 0.4, down, NightRating::usable, 60min},
      {"a minute short of it", 600min, 59min, 0.4, down, NightRating::moonlit, 59min},
      {"moon up all the dark", 600min, 0min, 0.99, down, NightRating::moonlit, 0min},
      {"a faint moon allowed up", 600min, 0min, 0.2, below_30, NightRating::best, 600min},
      {"a bright moon is not", 600min, 90min, 0.35, below_30, NightRating::usable, 90min},
      {"no dark at all", 0min, 0min, 0.1, down, NightRating::no_darkness, 0min},
      {"dark too short to rate best", 30min, 30min, 0.1, down, NightRating::moonlit, 30min},
  };
  for (const Case& c : cases) {
    WholeNight night;
    // A zero length adds no interval at all, rather than an empty one, because the dark window is
    // expected to be absent when there is no dark.
    if (c.dark > 0min) night.dark = one_interval(0min, c.dark);
    if (c.moonless > 0min) night.moonless = one_interval(0min, c.moonless);
    night.moon_light.illuminated_fraction = c.lit;
    const NightPlan plan = plan_night(night, PlanRule{astronomical_level, c.rule, 60min});
    EXPECT_EQ(plan.rating, c.rating) << c.what;
    EXPECT_EQ(plan.good.total, c.good) << c.what;
    EXPECT_EQ(plan.dark_window.has_value(), c.dark > 0min) << c.what;
  }
}

// The window runs from the first start to the last end, gaps included: 18:00 to 23:00 is five
// hours, though only three of them are dark.
TEST(NightPlan, TheDarkWindowSpansEveryDarkInterval) {
  WholeNight night;
  night.dark.count = 2;
  night.dark.interval[0] = {evening, evening + 1h};
  night.dark.interval[1] = {evening + 3h, evening + 5h};
  night.dark.total = 3h;
  const NightPlan plan = plan_night(night, {});
  ASSERT_TRUE(plan.dark_window.has_value());
  EXPECT_EQ(plan.dark_window->start, evening);
  EXPECT_EQ(plan.dark_window->end, evening + 5h);
}

TEST(SkyState, EachBandOfTheSunAndTheMoon) {
  struct Case {
    double sun, moon, lit;  // degrees, degrees, fraction
    MoonRule rule;
    SkyState state;
    bool dark;
  };
  const MoonRule down{};
  const MoonRule below_50{false, 50};
  // The pairs of rows straddle the limits: -0.8 and -0.9 lie on either side of -50/60 = -0.833 for
  // the sun, -0.6 and -0.5 on either side of -34/60 = -0.567 for the moon. In the last two rows
  // the state is the same, since it tells only that the moon is up; the rule decides whether that
  // counts as dark, 40% passing the limit of 50 and 60% not.
  const Case cases[] = {
      {10, -5, 0.5, down, SkyState::day, false},
      {-0.8, -5, 0.5, down, SkyState::day, false},
      {-0.9, -5, 0.5, down, SkyState::civil_twilight, false},
      {-6.1, -5, 0.5, down, SkyState::nautical_twilight, false},
      {-12.1, -5, 0.5, down, SkyState::astronomical_twilight, false},
      {-17.9, -5, 0.5, down, SkyState::astronomical_twilight, false},
      {-18.1, -5, 0.5, down, SkyState::dark_moonless, true},
      {-18.1, -0.6, 0.5, down, SkyState::dark_moonless, true},  // the limb just below -34'
      {-18.1, -0.5, 0.1, down, SkyState::dark_moon_up, false},  // just above it
      {-18.1, 0, 0.4, below_50, SkyState::dark_moon_up, true},
      {-18.1, 0, 0.6, below_50, SkyState::dark_moon_up, false},
  };
  for (const Case& c : cases) {
    SkyNow sky;
    sky.sun_altitude = c.sun;
    sky.moon_altitude = c.moon;
    sky.moon_light.illuminated_fraction = c.lit;
    const SkyReport report = judge_sky(sky, PlanRule{astronomical_level, c.rule, 60min});
    EXPECT_EQ(report.state, c.state) << c.sun << " " << c.moon;
    EXPECT_EQ(report.dark_by_rule, c.dark) << c.sun << " " << c.moon;
  }
  // At -16 the sun is still in astronomical twilight by the -18 level used above, so only the
  // caller's -15 can make this sky dark.
  SkyNow sky;
  sky.sun_altitude = -16;
  sky.moon_altitude = -5;
  EXPECT_EQ(judge_sky(sky, PlanRule{-15, {}, 60min}).state, SkyState::dark_moonless)
      << "a higher dark level of the caller's";
}

}  // namespace
