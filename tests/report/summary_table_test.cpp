// The summary's lines: the columns of a night, the texts of the nights without an event, and
// which nights get the mark.
#include "report/summary_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hours after noon of a clock time h:m (a morning time is the next morning's).
float after_noon(int hours, int minutes) {
  // Adding twelve hours and wrapping at 24 puts noon at 0: 15:56 is 956 minutes, 1676 after the
  // shift, 236 after the wrap, so 3.93 hours. 12:00 always gives 0, so the next noon has to be
  // written as 24.
  const int clock_minutes = hours * 60 + minutes;
  return static_cast<float>((clock_minutes + 12 * 60) % (24 * 60)) / 60.0f;
}

constexpr auto crosses = AltitudePath::crosses;
constexpr auto stays_above = AltitudePath::stays_above;
constexpr auto stays_below = AltitudePath::stays_below;

// The three paths share one type, so arguments in the wrong order still compile: they are sun,
// twilight, moon. The two spans are in hours after noon, and an empty moon span means that the
// moon is not up in the dark.
SummaryNight night_with(AltitudePath sun, AltitudePath twilight, AltitudePath moon,
                        HourSpan dark, HourSpan moon_in_dark) {
  SummaryNight night;
  night.date = day_number({2026, 12, 1});
  night.summary.sun = sun;
  night.summary.twilight = twilight;
  night.summary.moon = moon;
  // Sunset is filled in even when the sun never crosses, so the cases that expect "none" show that
  // the path decides the column and not this value.
  night.summary.sunset = after_noon(15, 56);
  night.summary.dark = dark;
  // An empty span adds no part at all, because a part of zero length would still count as a time
  // with the moon up.
  if (span_hours(moon_in_dark) > 0) night.summary.moon_in_dark = {moon_in_dark};
  // With dark from 17:57 to 05:45, 11:48 long, and the moon up from 00:22, 5:23 is taken off and
  // 6:25 is left.
  night.summary.moonless_dark_hours = span_hours(dark) - span_hours(moon_in_dark);
  return night;
}

// On the noon count this runs from 5.95 to 17.75, so the end stays greater than the start across
// midnight and the length is a plain subtraction.
const HourSpan evening_to_morning{after_noon(17, 57), after_noon(5, 45)};

TEST(SummaryLine, ColumnsAndTheTextsOfNightsWithoutAnEvent) {
  struct Case {
    const char* what;
    SummaryNight night;
    bool best;
    const char* line;
  };
  // Whole lines are compared, so a column that moves by one space fails. "down while dark" is for
  // a moon that crosses the horizon but has no part in the dark; "moon down all night" needs the
  // path stays_below. In the all-dark case the moon sets at 20:15, 8.25 hours after noon, leaving
  // 15:45 of 24 hours.
  const Case cases[] = {
      {"a rising moon, marked",
       night_with(crosses, crosses, crosses, evening_to_morning,
                  {after_noon(0, 22), after_noon(5, 45)}),
       true,
       "2026-12-01  15:56   17:57 to 05:45            00:22 to 05:45           6:25 *"},
      {"a setting moon",
       night_with(crosses, crosses, crosses, evening_to_morning,
                  {after_noon(17, 57), after_noon(18, 55)}),
       false,
       "2026-12-01  15:56   17:57 to 05:45            17:57 to 18:55          10:50"},
      {"the moon down while dark",
       night_with(crosses, crosses, crosses, evening_to_morning, {}), false,
       "2026-12-01  15:56   17:57 to 05:45            down while dark         11:48"},
      {"moon up all night", night_with(crosses, crosses, stays_above, evening_to_morning,
                                       evening_to_morning),
       false,
       "2026-12-01  15:56   17:57 to 05:45            moon up all night        0:00"},
      {"polar night, moon down all night",
       night_with(stays_below, crosses, stays_below, evening_to_morning, {}), true,
       "2026-12-01  none    17:57 to 05:45            moon down all night     11:48 *"},
      {"dark all night", night_with(stays_below, stays_below, stays_below, {0, 24}, {}), true,
       "2026-12-01  none    dark all night            moon down all night     24:00 *"},
      {"dark all night, a setting moon",
       night_with(stays_below, stays_below, crosses, {0, 24}, {0, after_noon(20, 15)}), false,
       "2026-12-01  none    dark all night            12:00 to 20:15          15:45"},
      {"midnight sun", night_with(stays_above, stays_above, stays_above, {}, {}), false,
       "2026-12-01  none    no astronomical darkness  -                        0:00"},
  };
  for (const Case& c : cases) {
    const std::string line = summary_line(c.night, c.best);
    EXPECT_EQ(line, c.line) << c.what;
    // A line must fit a screen 80 characters wide, the mark included.
    EXPECT_LE(line.size(), 80u) << c.what;
  }
}

TEST(SummaryLine, NightsOfThePreciseEphemerisThatTheModelNeverHas) {
  // Two parts of the dark with the moon up (it sets at 20:00 and rises again at 03:00, or it
  // rises at 19:00, sets at 21:00 and rises at 04:00), and a dark window with an end that is no
  // twilight event (none before the next noon, or since noon).
  SummaryNight two_parts = night_with(crosses, crosses, crosses, evening_to_morning, {});
  // The parts touch both ends of the dark, so the line gives the single gap between them, when the
  // moon is down.
  two_parts.summary.moon_in_dark = {{after_noon(17, 57), after_noon(20, 0)},
                                    {after_noon(3, 0), after_noon(5, 45)}};
  // Set by hand, since night_with() was given no moon span and took nothing off: 11:48 less 2:03
  // and 2:45 is 7:00.
  two_parts.summary.moonless_dark_hours = 7;
  EXPECT_EQ(summary_line(two_parts, false),
            "2026-12-01  15:56   17:57 to 05:45            down 20:00 to 03:00      7:00");
  // Here the moon rises after the dark begins, so one gap cannot describe the night and both spans
  // are printed, in a tighter form without spaces around the hyphen.
  two_parts.summary.moon_in_dark = {{after_noon(19, 0), after_noon(21, 0)},
                                    {after_noon(4, 0), after_noon(5, 45)}};
  two_parts.summary.moonless_dark_hours = 8;
  const std::string line = summary_line(two_parts, false);
  EXPECT_EQ(line,
            "2026-12-01  15:56   17:57 to 05:45            19:00-21:00 04:00-05:45      8:00");
  EXPECT_LE(line.size(), 80u);

  // The dark runs to the end of the noon-to-noon span, 24, and the cleared flag makes the line say
  // "after noon" instead of a clock time. From 2.25 to 24 is 21:45.
  SummaryNight past_noon = night_with(crosses, crosses, stays_below, {after_noon(14, 15), 24}, {});
  past_noon.summary.dark_to_twilight = false;
  past_noon.summary.sunset = after_noon(13, 0);
  EXPECT_EQ(summary_line(past_noon, true),
            "2026-12-01  13:00   14:15 to after noon       moon down all night     21:45 *");

  // The mirror case: the dark is already there at noon, hour 0. The sun's path still crosses, so
  // it is the cleared sunset_comes that turns the sunset column to "none".
  SummaryNight from_noon = night_with(crosses, crosses, crosses, {0, after_noon(9, 10)}, {});
  from_noon.summary.sunset_comes = false;
  from_noon.summary.dark_from_twilight = false;
  EXPECT_EQ(summary_line(from_noon, false),
            "2026-12-01  none    before noon to 09:10      down while dark         21:10");
}

TEST(BestNights, TheBestQuarterWithEveryTieAndNeverANightWithoutMoonlessDark) {
  struct Case {
    const char* what;
    std::vector<int> moonless_minutes;
    std::vector<bool> marked;
  };
  // The quota is a quarter of the nights, but at least one: three nights give one, eight give two.
  // Nights equal to the last one within the quota are marked too, so 480, 420, 420 marks three.
  // Nights with zero hours stay unmarked even when the quota is not filled, as with the single 10.
  const Case cases[] = {
      {"no night", {}, {}},
      {"one night: at least one is marked", {300}, {true}},
      {"three nights: still one", {300, 500, 400}, {false, true, false}},
      {"four nights: one", {100, 200, 400, 300}, {false, false, true, false}},
      {"four nights, two share the longest", {100, 400, 300, 400}, {false, true, false, true}},
      {"eight nights: two",
       {60, 120, 180, 240, 300, 360, 420, 480},
       {false, false, false, false, false, false, true, true}},
      {"eight nights, a tie with the second: three",
       {60, 420, 180, 240, 300, 360, 420, 480},
       {false, true, false, false, false, false, true, true}},
      {"white nights: no mark", {0, 0, 0, 0}, {false, false, false, false}},
      {"one night with moonless dark among white ones",
       {0, 0, 0, 10, 0, 0, 0, 0},
       {false, false, false, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    std::vector<SummaryNight> nights;
    for (int minutes : c.moonless_minutes) {
      SummaryNight night;
      // Equal minutes go through the same division and give identical floats, so the ties in the
      // table are exact.
      night.summary.moonless_dark_hours = static_cast<float>(minutes) / 60.0f;
      nights.push_back(night);
    }
    EXPECT_EQ(best_nights(nights), c.marked) << c.what;
  }
}

}  // namespace
