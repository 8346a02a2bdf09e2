// The whole night: each level's state on the nights where it matters, the lists a night holds
// kept consistent with one another over a year at a site beyond the polar circle, a run equal
// to its nights one by one, and the sky at an instant equal to the night's own values. The
// values themselves are checked against PyEphem in comparison/compare_whole_nights.py.
#include <gtest/gtest.h>

#include <set>

#include "night/night_sky.h"

namespace {

using namespace std::chrono;

constexpr SkySite london{51.5, -0.12, 0};
constexpr SkySite tromso{69.65, 18.96, 10};
constexpr SkySite murmansk{68.97, 33.09, 0};  // its clock's noon comes before the sun's

year_month_day date(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

// The level is a pointer to a member of WholeNight, so one table can ask about sunset on one night
// and nautical twilight on another. The path is the one expected of that level alone.
struct PathCase {
  const char* label;
  SkySite site;
  const char* zone;
  year_month_day date;
  LevelEvents WholeNight::*level;
  LevelPath path;
};

TEST(WholeNight, EachLevelsStateOnTheNightsWhereItMatters) {
  // The path tells where the sun is relative to the level, so "no astronomical dark" is
  // stays_above: the sun never gets down to it. The two London cases share one night, on which the
  // sun crosses the nautical level but not the lower astronomical one.
  const PathCase cases[] = {
      {"London in June: nautical dark", london, "Europe/London", date(2026, 6, 21),
       &WholeNight::nautical, LevelPath::sets_and_rises},
      {"London in June: no astronomical dark", london, "Europe/London", date(2026, 6, 21),
       &WholeNight::astronomical, LevelPath::stays_above},
      {"Tromso at midsummer: the midnight sun", tromso, "Europe/Oslo", date(2026, 6, 21),
       &WholeNight::sunset, LevelPath::stays_above},
      {"Tromso at midwinter: the polar night", tromso, "Europe/Oslo", date(2026, 12, 21),
       &WholeNight::sunset, LevelPath::stays_below},
      {"Tromso at midwinter: civil twilight at midday", tromso, "Europe/Oslo", date(2026, 12, 21),
       &WholeNight::civil, LevelPath::sets_and_rises},
      {"Murmansk: the last sunset before the polar night", murmansk, "Europe/Moscow",
       date(2026, 11, 29), &WholeNight::sunset, LevelPath::only_sets},
      {"Tromso: the first sunrise after it", tromso, "Europe/Oslo", date(2026, 1, 14),
       &WholeNight::sunset, LevelPath::only_rises},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.label);
    const WholeNight night = whole_night(c.site, *zone_from_text(c.zone), c.date);
    // The dot binds tighter than the pointer-to-member operator, so c.level is read first and then
    // picks its LevelEvents out of night.
    EXPECT_EQ((night.*c.level).path, c.path);
  }
}

// Checks that the intervals are not empty, run in order of time, stay within the night and add up
// to the stored total. An empty list passes if its total is zero.
void expect_intervals_within(const Intervals& intervals, UtcTime start, UtcTime end) {
  milliseconds total{0};
  for (int i = 0; i < intervals.count; ++i) {
    const Interval& interval = intervals.interval[i];
    EXPECT_LT(interval.start, interval.end);
    // The first interval may begin at the very start of the night. Each later one must begin at
    // least a millisecond after the one before ends, so two that touch fail here: they should have
    // been one.
    EXPECT_GE(interval.start, i == 0 ? start : intervals.interval[i - 1].end + milliseconds{1});
    EXPECT_LE(interval.end, end);
    total += interval.end - interval.start;
  }
  EXPECT_EQ(intervals.total, total);
}

// Every moonless instant is dark.
void expect_inside(const Intervals& inner, const Intervals& outer) {
  // An inner interval must fit into a single outer one; lying across two of them with a gap
  // between does not count. An empty inner list passes.
  for (int i = 0; i < inner.count; ++i) {
    bool inside = false;
    for (int j = 0; j < outer.count; ++j)
      inside |= outer.interval[j].start <= inner.interval[i].start &&
                inner.interval[i].end <= outer.interval[j].end;
    EXPECT_TRUE(inside);
  }
}

// Works out the setting and the rising again from the list of crossings and compares them with the
// stored ones. The setting is the first downward crossing; the rising is the first upward one
// after it, or simply the first if nothing sets. With a rising at 3 h, a setting at 10 h and a
// rising at 20 h, the answers are 10 h and 20 h; without the last crossing there is no rising.
void expect_consistent(const LevelEvents& events, UtcTime start, UtcTime end) {
  bool above = events.above_at_start;
  std::optional<UtcTime> setting, rising;
  for (int i = 0; i < events.count; ++i) {
    const LevelCrossing& crossing = events.crossings[i];
    EXPECT_NE(crossing.rising, above);  // crossings alternate, from the state at the start
    EXPECT_TRUE(crossing.time > start && crossing.time < end);
    if (i > 0) {
      EXPECT_GT(crossing.time, events.crossings[i - 1].time);
    }
    above = crossing.rising;
    if (!crossing.rising && !setting) setting = crossing.time;
  }
  // A second pass is needed because a rising counts only by comparison with the setting, which an
  // early rising comes before in the list.
  for (int i = 0; i < events.count && !rising; ++i)
    if (events.crossings[i].rising && (!setting || events.crossings[i].time > *setting))
      rising = events.crossings[i].time;
  EXPECT_EQ(events.setting, setting);
  EXPECT_EQ(events.rising, rising);
}

TEST(WholeNight, AYearBeyondThePolarCircleHoldsTogether) {
  // The zones are read once here and reused for every night of the year.
  const struct {
    SkySite site;
    Zone zone;
  } places[] = {{tromso, *zone_from_text("Europe/Oslo")},
                {murmansk, *zone_from_text("Europe/Moscow")}};
  std::set<LevelPath> paths;
  for (const auto& place : places) {
    // Stepping in sys_days moves one calendar day at a time over the ends of months; a
    // year_month_day has no addition of days.
    for (sys_days day = sys_days{date(2026, 1, 1)}; day < sys_days{date(2027, 1, 1)};
         day += days{1}) {
      const WholeNight night = whole_night(place.site, place.zone, day);
      SCOPED_TRACE(static_cast<int>(day.time_since_epoch().count()));
      for (const LevelEvents* events :
           {&night.sunset, &night.civil, &night.nautical, &night.astronomical, &night.moon})
        expect_consistent(*events, night.start, night.end);
      paths.insert(night.sunset.path);
      expect_intervals_within(night.dark, night.start, night.end);
      expect_intervals_within(night.moonless, night.start, night.end);
      expect_inside(night.moonless, night.dark);
      EXPECT_TRUE(night.moon_light.illuminated_fraction >= 0 &&
                  night.moon_light.illuminated_fraction <= 1);
    }
  }
  EXPECT_EQ(paths.size(), 5u);  // every path of the sun at sunset, in the two years
}

// The eight nights run from 30 March to 6 April 2026, across the end of summer time in Sydney, so
// a run that carried one offset through all its nights would differ from the single nights in its
// starts and ends.
TEST(WholeNight, ARunEqualsItsNightsOneByOne) {
  const Zone sydney = *zone_from_text("Australia/Sydney");
  const SkySite site{-33.87, 151.21, 50};
  NightOptions options;
  options.custom_level = -3;
  options.dark_level = -15;
  WholeNight run[8];
  // The array becomes a span of eight, and its length is what sets the number of nights.
  whole_nights(site, sydney, date(2026, 3, 30), options, run);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const WholeNight night =
        whole_night(site, sydney, sys_days{date(2026, 3, 30)} + days{k}, options);
    EXPECT_EQ(run[k].start, night.start);
    EXPECT_EQ(run[k].end, night.end);
    // custom can be read without a check because the options ask for a custom level.
    EXPECT_EQ(run[k].custom->setting, night.custom->setting);
    EXPECT_EQ(run[k].moon.count, night.moon.count);
    EXPECT_EQ(run[k].dark.total, night.dark.total);
    EXPECT_EQ(run[k].moonless.total, night.moonless.total);
  }
}

TEST(WholeNight, TheSkyAtAnInstantAgreesWithTheNight) {
  const WholeNight night = whole_night(london, *zone_from_text("Europe/London"), date(2026, 2, 3));
  // The checks below read the setting and the first moon crossing, so the test stops here if the
  // night lacks either.
  ASSERT_TRUE(night.sunset.setting && night.moon.count > 0);
  // The instant is held in whole milliseconds, in which the sun moves at most about 0.000004
  // degrees (15 degrees an hour), well inside the tolerance.
  EXPECT_NEAR(sky_now(london, *night.sunset.setting).sun_altitude, sunset_level, 1e-4);
  EXPECT_NEAR(sky_now(london, night.moon.crossings[0].time).moon_altitude, moon_limb_level, 1e-4);
  // The night's moon light belongs to the instant dark_middle, so asking for that instant must
  // give the same values again.
  const MoonLight light = moon_light(night.dark_middle);
  EXPECT_NEAR(light.illuminated_fraction, night.moon_light.illuminated_fraction, 1e-6);
  EXPECT_NEAR(light.phase_angle, night.moon_light.phase_angle, 1e-4);
  EXPECT_EQ(light.waxing, night.moon_light.waxing);
}

}  // namespace
