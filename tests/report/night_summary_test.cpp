// One summary line as data: the dark window, the moon's part of it and the moonless dark hours
// of nights made from record values, with and without their events.
#include "report/night_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// NaN compares unequal even to itself, so a case marked with it has to be recognized by
// std::isnan, as expect_span does.
constexpr float none = NAN;  // a span that is empty

// The record values a summary reads, as the night computation leaves them.
struct RecordValues {
  // The path decides whether the two times count. With stays_below the values 4 and 8 are still
  // filled in, yet the dark window expected is 0 to 24, not 4 to 20.
  AltitudePath twilight;
  float twilight_end_pm;    // hours after noon
  float twilight_begin_am;  // clock hours of the next morning
  AltitudePath moon;
  MoonEvent event;
  float moon_time;   // 12-hour clock
  const char* half;  // " a.m." or " p.m."
};

Night night_of(const RecordValues& v) {
  // The moon_sky member is left as it is by default, so the moon's hours must come from the single
  // event set below. The precise test fills it in afterwards.
  Night night{};
  night.sunset_sunrise = {AltitudePath::crosses, 4.0f, 0.0f};
  night.twilight = {v.twilight, v.twilight_end_pm, v.twilight_begin_am};
  night.moon = v.moon;
  night.phase.event = v.event;
  night.moon_event = TwelveHourTime{v.moon_time, v.half};
  return night;
}

// The one part of a list of spans; none when the list is empty.
HourSpan only_span(const std::vector<HourSpan>& spans, const char* what) {
  // One event splits the dark window into at most two pieces, with the moon up in only one of
  // them. A longer list is reported as a failure, and the first span is still returned so that the
  // checks go on.
  EXPECT_LE(spans.size(), 1u) << what;
  return spans.empty() ? HourSpan{} : spans.front();
}

// An empty span is checked by its length alone, so its start and end may hold anything that gives
// 0 hours. The tolerance of 1e-5 hours is about 0.04 seconds, far less than the minute to which
// times are cut.
void expect_span(HourSpan span, float start, float end, const char* what, const char* which) {
  if (std::isnan(start)) {
    EXPECT_EQ(span_hours(span), 0) << what << ": " << which;
    return;
  }
  EXPECT_NEAR(span.start, start, 1e-5) << what << ": " << which << " start";
  EXPECT_NEAR(span.end, end, 1e-5) << what << ": " << which << " end";
}

constexpr auto crosses = AltitudePath::crosses;
constexpr auto stays_above = AltitudePath::stays_above;
constexpr auto stays_below = AltitudePath::stays_below;
constexpr auto sets = MoonEvent::setting;
constexpr auto rises = MoonEvent::rising;

TEST(NightSummary, DarkWindowMoonAndMoonlessHours) {
  struct Case {
    const char* what;
    RecordValues night;
    float dark_start, dark_end;  // hours after noon; none: no dark window
    float moon_start, moon_end;  // the moon's part of it
    float moonless;              // hours
  };
  // Every time is brought to hours after noon before spans are compared. In the first case
  // twilight begins at 5.5 + 12 = 17.5, so the dark lasts 11.5 hours; the moon, up until 9.5,
  // takes 3.5 of them and leaves 8. Values a day apart name the same time: an end of twilight at
  // -11.5 is 12.5, and a beginning at -0.5 or 23.5 clock hours is 11.5 after noon. A beginning at
  // 13 clock hours would be 25, so that window stops at 24.
  const Case cases[] = {
      {"ordinary night, the moon sets at 9:30 p.m.",
       {crosses, 6, 5.5f, crosses, sets, 9.5f, " p.m."}, 6, 17.5f, 6, 9.5f, 8},
      {"ordinary night, the moon rises at 2:15 a.m.",
       {crosses, 6, 5.5f, crosses, rises, 2.25f, " a.m."}, 6, 17.5f, 14.25f, 17.5f, 8.25f},
      {"the moon sets at 12:30 a.m., the hour after midnight",
       {crosses, 6, 5.5f, crosses, sets, 12.5f, " a.m."}, 6, 17.5f, 6, 12.5f, 5},
      {"the moon sets at 12:30 p.m., the hour after noon: down while dark",
       {crosses, 6, 5.5f, crosses, sets, 12.5f, " p.m."}, 6, 17.5f, none, none, 11.5f},
      {"the moon sets at 5 p.m., before the dark begins",
       {crosses, 6, 5.5f, crosses, sets, 5, " p.m."}, 6, 17.5f, none, none, 11.5f},
      {"the moon rises at 7 a.m., after the dark ends",
       {crosses, 6, 5.5f, crosses, rises, 7, " a.m."}, 6, 17.5f, none, none, 11.5f},
      {"the moon rises at 1 p.m., before the dark begins: up all the dark",
       {crosses, 6, 5.5f, crosses, rises, 1, " p.m."}, 6, 17.5f, 6, 17.5f, 0},
      {"moon up all night",
       {crosses, 6, 5.5f, stays_above, sets, 8, " a.m."}, 6, 17.5f, 6, 17.5f, 0},
      {"moon down all night: the whole dark window is moonless",
       {crosses, 6, 5.5f, stays_below, sets, 0, " p.m."}, 6, 17.5f, none, none, 11.5f},
      {"dark all night, the moon sets at 9:30 p.m.",
       {stays_below, 4, 8, crosses, sets, 9.5f, " p.m."}, 0, 24, 0, 9.5f, 14.5f},
      {"dark all night, moon down all night",
       {stays_below, 4, 8, stays_below, sets, 0, " p.m."}, 0, 24, none, none, 24},
      {"no astronomical darkness, moon up all night",
       {stays_above, 12, 0, stays_above, sets, 8, " a.m."}, none, none, none, none, 0},
      {"twilight ends at 12:30 a.m., written as 12.5 after noon",
       {crosses, 12.5f, 1.75f, crosses, rises, 1, " a.m."}, 12.5f, 13.75f, 13, 13.75f, 0.5f},
      {"twilight ends at 12:30 a.m., written as -11.5 after noon",
       {crosses, -11.5f, 1.75f, crosses, rises, 1, " a.m."}, 12.5f, 13.75f, 13, 13.75f, 0.5f},
      {"twilight begins at 11:30 p.m., written as -0.5 clock hours",
       {crosses, 11, -0.5f, stays_below, sets, 0, " p.m."}, 11, 11.5f, none, none, 0.5f},
      {"twilight begins at 11:30 p.m., written as 23.5 clock hours",
       {crosses, 11, 23.5f, stays_below, sets, 0, " p.m."}, 11, 11.5f, none, none, 0.5f},
      {"a window that runs past the next noon is cut there",
       {crosses, 2, 13, stays_below, sets, 0, " p.m."}, 2, 24, none, none, 22},
      {"times are cut to the report's minute: 5:59 p.m. to 5:30 a.m.",
       {crosses, 5.9999f, 5.5f, crosses, sets, 6.9999f, " p.m."}, 5 + 59 / 60.0f, 17.5f,
       5 + 59 / 60.0f, 6 + 59 / 60.0f, 10.5f + 1 / 60.0f},
  };
  for (const Case& c : cases) {
    const NightSummary summary = night_summary(night_of(c.night));
    expect_span(summary.dark, c.dark_start, c.dark_end, c.what, "dark");
    expect_span(only_span(summary.moon_in_dark, c.what), c.moon_start, c.moon_end, c.what,
                "moon");
    EXPECT_NEAR(summary.moonless_dark_hours, c.moonless, 1e-5) << c.what;
    // The paths are passed on unchanged, so a reader of the summary can tell why a span is empty
    // or full.
    EXPECT_EQ(summary.twilight, c.night.twilight) << c.what;
    EXPECT_EQ(summary.moon, c.night.moon) << c.what;
  }
}

TEST(NightSummary, APreciseNightHasTheMoonUpBetweenItsCrossings) {
  struct Case {
    const char* what;
    PreciseMoonSky sky;
    std::vector<HourSpan> moon_in_dark;  // dark from 6 to 17.5 hours after noon
    float moonless;
  };
  // The moon's state at the first time changes at each crossing. Up at 4 with crossings at 8 and
  // 15, it is down between them, so the dark from 6 to 17.5 has moon for 2 and 2.5 hours and 7 of
  // its 11.5 hours are moonless.
  const Case cases[] = {
      {"down at 4 p.m., rises at 9:40 a.m. after the dark: the record's rising changes nothing",
       {4, false, 1, {21 + 40 / 60.0}}, {}, 11.5f},
      {"up at 4 p.m., sets at 8 p.m. and rises again at 3 a.m.",
       {4, true, 2, {8, 15}}, {{6, 8}, {15, 17.5f}}, 7},
      {"down at 4 p.m., rises at 5 p.m., sets at 11 a.m.: up all the dark",
       {4, false, 2, {5, 23}}, {{6, 17.5f}}, 0},
      {"up at 4 p.m. and no crossing", {4, true, 0, {}}, {{6, 17.5f}}, 0},
      {"crossings at the minute they are printed: 9:30:59 p.m. counts from 9:30",
       {4, true, 1, {9.5 + 59 / 3600.0}}, {{6, 9.5f}}, 8},
  };
  for (const Case& c : cases) {
    // The record's own event, a setting at 8 a.m., would keep the moon up through all the dark.
    // The cases that expect less show that the crossings take precedence over it.
    Night night = night_of({crosses, 6, 5.5f, crosses, sets, 8, " a.m."});
    night.moon_sky = c.sky;
    const NightSummary summary = night_summary(night);
    // The loop below indexes both lists, so a difference in size must end the test before it reads
    // past the shorter one.
    ASSERT_EQ(summary.moon_in_dark.size(), c.moon_in_dark.size()) << c.what;
    for (std::size_t i = 0; i < c.moon_in_dark.size(); ++i)
      expect_span(summary.moon_in_dark[i], c.moon_in_dark[i].start, c.moon_in_dark[i].end,
                  c.what, "moon");
    EXPECT_NEAR(summary.moonless_dark_hours, c.moonless, 1e-5) << c.what;
  }
}

TEST(NightSummary, ADarkWindowWithoutOneOfItsEventsRunsToTheWindowsEdge) {
  // Twilight ends at 2:15 p.m. and does not begin before the next noon; or it begins at 9:15
  // a.m. after a noon that was already dark. The record's edge values (8 a.m., 4 p.m.) are not
  // the ends of the dark.
  Night past_noon = night_of({crosses, 2.25f, 8, stays_below, sets, 0, " p.m."});
  // Only the optional value is cleared; the path still says crosses. Had the 8 a.m. remained, the
  // dark would have ended at 20 instead of 24.
  past_noon.twilight.morning_am.reset();
  expect_span(night_summary(past_noon).dark, 2.25f, 24, "no morning twilight", "dark");
  Night from_noon = night_of({crosses, 4, 9.25f, stays_below, sets, 0, " p.m."});
  // Without the evening value the dark starts at 0, not at 4, and the morning's 9.25 still gives
  // 21.25 as its end.
  from_noon.twilight.evening_pm.reset();
  expect_span(night_summary(from_noon).dark, 0, 21.25f, "no evening twilight", "dark");
  // No sunset in the window: the summary has none either.
  Night no_sunset{};
  no_sunset.sunset_sunrise.evening_pm.reset();
  EXPECT_EQ(night_summary(no_sunset).sunset, 0);
}

// A sunset is brought into the day that starts at noon and then cut to its minute. The order
// matters below zero: -11.66 + 24 = 12.34 is 12:20, whereas dropping the fraction of a minute from
// the negative value first would give 12:21. When the sun does not cross, the sunset is 0 whatever
// the record holds, so the path has to be read along with it.
TEST(NightSummary, SunsetIsTakenRoundTheClock) {
  struct Case {
    const char* what;
    AltitudePath path;
    float sunset_pm;
    float hours_after_noon;
  };
  const Case cases[] = {
      {"5:45 p.m.", crosses, 5.75f, 5.75f},
      {"4.85 is 4.8499999 in single precision, which the report prints as 4 : 50", crosses,
       4.85f, 4 + 50 / 60.0f},
      {"12:20 a.m., written 12 or more", crosses, 12.34f, 12 + 20 / 60.0f},
      {"12:20 a.m., written below 0", crosses, -11.66f, 12 + 20 / 60.0f},
      {"sun up all night", stays_above, 12, 0},
      {"sun down all night", stays_below, 4, 0},
  };
  for (const Case& c : cases) {
    Night night{};
    // The sunrise is left out because the summary's sunset must not depend on it.
    night.sunset_sunrise = {c.path, c.sunset_pm, std::nullopt};
    const NightSummary summary = night_summary(night);
    EXPECT_EQ(summary.sun, c.path) << c.what;
    EXPECT_NEAR(summary.sunset, c.hours_after_noon, 1e-5) << c.what;
  }
}

}  // namespace
