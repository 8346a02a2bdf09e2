#include "chart/draw_night.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/failure.h"
#include "tests/chart/chart_pixels.h"
#include "tests/support/report_line.h"

namespace {

struct Chart {
  GraphicsSurface surface;
  ChartLayout layout;
  GlyphFont font = load_glyph_font();
};

Chart chart_of(ScreenMode mode, float night_count) {
  Chart chart;
  set_screen_mode(chart.surface, mode);
  chart.layout = start_chart_layout(mode);
  scale_chart_layout(chart.layout, night_count);
  return chart;
}

// The night's line and, with the record of the line values, its marks.
void draw_whole_night(Chart& chart, long night, const ReportLineValues& line) {
  draw_night_line(chart.surface, chart.layout, night);
  draw_night_marks(chart.surface, chart.layout, chart.font, night,
                   night_values(record_text_of(report_line(line))));
}

int rounded(double y) { return static_cast<int>(std::nearbyint(y)); }

TEST(DrawNight, NightLineAndDayNumberOfTheFirstOfThirtyNightsOnCga) {
  Chart chart = chart_of(ScreenMode::cga, 30);
  draw_night_line(chart.surface, chart.layout, 1);
  EXPECT_EQ(chart.surface.cursor.x, 20);
  EXPECT_EQ(chart.surface.cursor.y, 190);
  EXPECT_EQ(lit_pixels(chart.surface, 0, 0, 639, 199).size(), 180u);
  for (int y = 1; y <= 180; ++y) EXPECT_EQ(pixel_at(chart.surface, 20, y), 1) << y;

  draw_night_marks(chart.surface, chart.layout, chart.font, 1,
                   night_values(record_text_of(report_line({.day_label = 15}))));
  PixelSet day_number;
  add_digit(day_number, 5, 22, 190);  // the second digit 2 pixels right of the line
  add_digit(day_number, 1, 18, 190);  // the first digit 2 pixels left of it
  EXPECT_EQ(lit_pixels(chart.surface, 0, 181, 639, 199), day_number);
}

TEST(DrawNight, DayNumbersOfTwoNightsOnEgaStandOnRow310) {
  Chart chart = chart_of(ScreenMode::ega, 2);
  draw_whole_night(chart, 1, {.day_label = 21});
  draw_whole_night(chart, 2, {.day_label = 7});
  PixelSet day_numbers;
  add_digit(day_numbers, 1, 302, 310);
  add_digit(day_numbers, 2, 297, 310);  // after a 1 the first digit starts 3 pixels left
  add_digit(day_numbers, 7, 598, 310);
  day_numbers.insert({598, 310});  // the dot left at the 7's start point
  EXPECT_EQ(lit_pixels(chart.surface, 0, 301, 639, 349), day_numbers);
  for (const auto& [x, y] : day_numbers) EXPECT_EQ(pixel_at(chart.surface, x, y), 2);
}

TEST(DrawNight, HourTicksAndTheMidnightLine) {
  Chart chart = chart_of(ScreenMode::cga, 30);
  // Twilight lines and the moon bar away from the rows and columns of the ticks.
  const ReportLineValues clear_of_ticks = {.twilight_end_pm = 7.5, .twilight_begin_am = 5.5};
  draw_whole_night(chart, 1, clear_of_ticks);
  draw_whole_night(chart, 2, clear_of_ticks);  // no hour marks: its ticks stand alone
  const int x = 40;
  for (int hour = 0; hour <= 16; ++hour) {
    const int y = rounded(hour * 11.25);
    for (int tick_x = x; tick_x <= x + 5; ++tick_x)
      EXPECT_EQ(pixel_at(chart.surface, tick_x, y), 1);
    EXPECT_EQ(pixel_at(chart.surface, x + 6, y), 0) << hour;
    const bool long_tick = hour == 2 || hour == 5 || hour == 11 || hour == 14;
    if (hour == 8) {
      for (int line_x = 0; line_x <= x; ++line_x)
        EXPECT_EQ(pixel_at(chart.surface, line_x, y), 1) << line_x;  // joined across the nights
    } else {
      EXPECT_EQ(pixel_at(chart.surface, x - 1, y), long_tick ? 1 : 0) << hour;
      EXPECT_EQ(pixel_at(chart.surface, x - 2, y), long_tick ? 1 : 0) << hour;  // 38.3 gives 38
      EXPECT_EQ(pixel_at(chart.surface, x - 3, y), 0) << hour;
    }
  }
  // Two nights on EGA: the long ticks a twelfth of the 300-pixel night wide, from 275 to 300.
  Chart wide = chart_of(ScreenMode::ega, 2);
  draw_whole_night(wide, 1, clear_of_ticks);
  for (const int hour : {2, 5, 11, 14}) {
    const int y = rounded(hour * 18.75);
    EXPECT_EQ(pixel_at(wide.surface, 274, y), 0) << hour;
    for (int tick_x = 275; tick_x <= 300; ++tick_x) EXPECT_EQ(pixel_at(wide.surface, tick_x, y), 2);
  }
  EXPECT_EQ(pixel_at(wide.surface, 299, rounded(3 * 18.75)), 0) << "no long tick at 7 p.m.";

  EXPECT_EQ(pixel_at(chart.surface, 18, 22), 1);  // night 1's long ticks on the rows 22, 56,
  EXPECT_EQ(pixel_at(chart.surface, 18, 56), 1);  // 124 and 158 from x = 18
  EXPECT_EQ(pixel_at(chart.surface, 18, 124), 1);
  EXPECT_EQ(pixel_at(chart.surface, 18, 158), 1);
}

// The marks of the hours, 4 p.m. to 8 a.m., each standing on its tick's row, with the start
// point's dot (seen beside the 7) and the 1 of 10, 11 and 12 four pixels left of the second digit.
PixelSet hour_marks(double mark_x, double hour_height) {
  PixelSet marks;
  const int x = static_cast<int>(std::nearbyint(mark_x));
  auto add_mark = [&](int hour, double y_hours) {
    const int y = static_cast<int>(std::nearbyint(y_hours * hour_height));
    marks.insert({x, y});
    if (hour < 10) {
      add_digit(marks, hour, x, y);
    } else {
      add_digit(marks, 1, x, y);
      add_digit(marks, hour - 10, x + 4, y);
    }
  };
  for (int hour = 4; hour <= 12; ++hour) add_mark(hour, hour - 4);
  for (int hour = 1; hour <= 8; ++hour) add_mark(hour, hour + 8);
  return marks;
}

// Values that keep the night's own lines clear of the rows of the hour marks; on EGA the
// twilight lines cross the marks' columns on the rows 66 and 253, the moon bar on the row 122.
const ReportLineValues clear_of_marks = {
    .sunset_pm = 5.2, .twilight_end_pm = 7.5, .twilight_begin_am = 5.5};
constexpr int ega_rows_across[] = {66, 122, 150, 253};  // 150: the midnight line

TEST(DrawNight, HourMarksBesideTheFirstAndTheLastNight) {
  Chart chart = chart_of(ScreenMode::ega, 2);
  draw_whole_night(chart, 1, clear_of_marks);
  draw_whole_night(chart, 2, clear_of_marks);
  for (const double mark_x : {231.0, 531.0}) {
    PixelSet expected = hour_marks(mark_x, 18.75);
    for (const int y : ega_rows_across)
      for (int x = 0; x < 640; ++x) expected.insert({x, y});
    const int x = static_cast<int>(mark_x);
    EXPECT_EQ(lit_pixels(chart.surface, x - 3, 0, x + 5, 300),
              within(expected, chart.surface, x - 3, 0, x + 5, 300))
        << mark_x;
  }
}

TEST(DrawNight, OnlyTheFirstNightHasMarksWhenTheCountIsFractional) {
  Chart chart = chart_of(ScreenMode::cga, 2.5f);  // nights of 240 pixels, two drawn
  draw_whole_night(chart, 1, clear_of_marks);
  draw_whole_night(chart, 2, clear_of_marks);
  const PixelSet first = within(hour_marks(240 - 60 + 6, 11.25), chart.surface, 183, 0, 191, 180);
  const PixelSet first_area = lit_pixels(chart.surface, 183, 0, 191, 180);
  EXPECT_TRUE(std::includes(first_area.begin(), first_area.end(), first.begin(), first.end()));
  // Where the second night's marks would stand there are only the lines across its column:
  // evening twilight, the moon bar, midnight and morning twilight.
  const std::set<int> rows_across = {rounded(3.5 * 11.25), rounded(6.5 * 11.25), 90,
                                     rounded(13.5 * 11.25)};
  for (const auto& [x, y] : lit_pixels(chart.surface, 423, 0, 431, 180))
    EXPECT_TRUE(rows_across.contains(y)) << x << "," << y;
}

TEST(DrawNight, MiddleNightsHaveNoMarks) {
  Chart chart = chart_of(ScreenMode::ega, 3);
  draw_whole_night(chart, 2, clear_of_marks);
  const int mark_x = 400 - 50 + 6;
  for (const auto& [x, y] : lit_pixels(chart.surface, mark_x - 3, 0, mark_x + 5, 300))
    EXPECT_TRUE(std::find(std::begin(ega_rows_across), std::end(ega_rows_across), y) !=
                std::end(ega_rows_across))
        << x << "," << y;
}

TEST(DrawNight, SunsetAndSunriseEllipsesOnCga) {
  Chart chart = chart_of(ScreenMode::cga, 30);
  draw_whole_night(chart, 2, {.sunset_pm = 5.5, .sunrise_am = 6.5});
  const int x = 40;
  // Sunset 1.5 hour heights down (16.9, drawn at 17), sunrise 14.5 down (163.1, drawn at 163);
  // the night's line runs through both.
  const std::vector<std::string> ellipse = {".###.", "#.#.#", "#.#.#", "#.#.#", ".###."};
  for (const int centre_y : {17, 163}) {
    PixelSet expected;
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 5; ++column)
        if (ellipse[row][column] == '#') expected.insert({x - 2 + column, centre_y - 2 + row});
    EXPECT_EQ(lit_pixels(chart.surface, x - 2, centre_y - 2, x + 2, centre_y + 2), expected)
        << centre_y;
  }
}

TEST(DrawNight, TwilightLinesAcrossTheColumn) {
  Chart chart = chart_of(ScreenMode::ega, 2);
  draw_whole_night(chart, 2, {.twilight_end_pm = 7.5, .twilight_begin_am = 5.5});
  const int evening = rounded(3.5 * 18.75);   // 65.6: 66
  const int morning = rounded(13.5 * 18.75);  // 253.1: 253
  for (int x = 300; x <= 600; ++x) {
    if (x == 450) continue;  // the moon bar
    EXPECT_EQ(pixel_at(chart.surface, x, evening), 1) << x;
    EXPECT_EQ(pixel_at(chart.surface, x, morning), 1) << x;
  }
  EXPECT_EQ(pixel_at(chart.surface, 299, evening), 0);
}

TEST(DrawNight, MoonBarsOnEga) {
  struct Row {
    const char* what;
    ReportLineValues line;
    int bar_from;
    int bar_to;
  };
  const Row rows[] = {
      {"setting at 10.5 p.m.: up from the top until 122",
       {.day_label = 5, .moon_event_mark = "  S", .moon_event_time = 10.5},
       1,
       122},
      {"rising at 2 a.m.: up from 188 (187.5) to the bottom",
       {.day_label = 5, .moon_event_mark = "  R", .moon_event_time = 2, .moon_event_half = " a.m."},
       188,
       300},
  };
  for (const Row& row : rows) {
    Chart chart = chart_of(ScreenMode::ega, 2);
    draw_whole_night(chart, 1, row.line);
    const int y = row.line.moon_event_mark[2] == 'S' ? row.bar_to : row.bar_from;
    for (int x = 150; x <= 300; ++x) EXPECT_EQ(pixel_at(chart.surface, x, y), 7) << row.what << x;
    for (int bar_y = 0; bar_y <= 301; ++bar_y) {
      const bool in_bar = bar_y >= row.bar_from && bar_y <= row.bar_to;
      const int value = pixel_at(chart.surface, 150, bar_y);
      if (in_bar)
        EXPECT_EQ(value, 7) << row.what << " y " << bar_y;
      else if (value == 7)
        ADD_FAILURE() << row.what << ": bar beyond its end at y " << bar_y;
    }
  }
}

TEST(DrawNight, EgaColoursOfEachGroup) {
  Chart chart = chart_of(ScreenMode::ega, 2);
  draw_whole_night(chart, 1,
                   {.day_label = 15,
                    .sunset_pm = 5.2,
                    .sunrise_am = 6.5,
                    .twilight_end_pm = 7.5,
                    .twilight_begin_am = 5.5});
  EXPECT_EQ(pixel_at(chart.surface, 300, 100), 4) << "night line";
  EXPECT_EQ(pixel_at(chart.surface, 304, 38), 2) << "short tick";
  EXPECT_EQ(pixel_at(chart.surface, 10, 150), 2) << "midnight line";
  EXPECT_EQ(pixel_at(chart.surface, 302, 310), 2) << "day number";
  EXPECT_EQ(pixel_at(chart.surface, 231, 94), 2) << "hour mark of 9 p.m.";
  EXPECT_EQ(pixel_at(chart.surface, 304, rounded(1.2 * 18.75)), 14) << "sunset";
  EXPECT_EQ(pixel_at(chart.surface, 296, rounded(14.5 * 18.75)), 14) << "sunrise";
  EXPECT_EQ(pixel_at(chart.surface, 10, 66), 1) << "evening twilight";
  EXPECT_EQ(pixel_at(chart.surface, 10, 253), 1) << "morning twilight";
  EXPECT_EQ(pixel_at(chart.surface, 150, 40), 7) << "moon bar";
}

TEST(DrawNight, CgaDrawsEverythingInWhite) {
  Chart chart = chart_of(ScreenMode::cga, 5);
  for (long night = 1; night <= 5; ++night) draw_whole_night(chart, night, {.day_label = 11});
  const PixelSet lit = lit_pixels(chart.surface, 0, 0, 639, 199);
  EXPECT_GT(lit.size(), 1000u);
  for (const auto& [x, y] : lit) ASSERT_EQ(pixel_at(chart.surface, x, y), 1) << x << "," << y;
}

TEST(DrawNight, MarksOutsideTheFrameAreNotDrawnOverTheLabelsAndPixelOverflowFails) {
  // The moon sets at 9 a.m. (an hour below the frame's 8 a.m. bottom) on the first night and
  // rises at 3 p.m. (an hour above its 4 p.m. top) on the second, with a sunrise at 9:30 a.m.
  // and the end of twilight at 3:30 p.m.: both bars run the whole frame, and below it there is
  // nothing but the day numbers; no mark is drawn outside the frame.
  for (const ScreenMode mode : {ScreenMode::cga, ScreenMode::ega}) {
    Chart chart = chart_of(mode, 2);
    const int bottom = static_cast<int>(chart_bottom(chart.layout));
    draw_whole_night(chart, 1, {.day_label = 8, .sunrise_am = 9.5, .moon_event_mark = "  S",
                                .moon_event_time = 9, .moon_event_half = " a.m."});
    draw_whole_night(chart, 2, {.day_label = 9, .twilight_end_pm = 3.5,
                                .moon_event_mark = "  R", .moon_event_time = 3});
    // The same nights with every mark inside the frame: their day numbers alone are below it.
    Chart inside = chart_of(mode, 2);
    draw_whole_night(inside, 1, {.day_label = 8});
    draw_whole_night(inside, 2, {.day_label = 9});
    const int height = chart.surface.height;
    const PixelSet day_numbers = lit_pixels(inside.surface, 0, bottom + 1, 639, height - 1);
    EXPECT_EQ(day_numbers.size(), 23u);
    EXPECT_EQ(lit_pixels(chart.surface, 0, bottom + 1, 639, height - 1), day_numbers)
        << "below the frame";
    const int colour = mode == ScreenMode::ega ? 7 : 1;
    for (const int bar_x : {150, 450}) {
      EXPECT_EQ(pixel_at(chart.surface, bar_x, bottom), colour) << bar_x;
      EXPECT_EQ(pixel_at(chart.surface, bar_x, 1), colour) << bar_x;
    }
  }
}

TEST(DrawNight, PixelOverflowFails) {
  Chart chart = chart_of(ScreenMode::cga, 10);
  NightValues far_off = night_values(record_text_of(report_line({})));
  far_off.sunset_pm = 9999;  // hours after noon: y far beyond 16 bits
  try {
    draw_night_marks(chart.surface, chart.layout, chart.font, 4, far_off);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Overflow");
  }
}

}  // namespace

namespace {

// Evening values up to 24 hours after noon and morning values from 12 hours before midnight,
// as the report writes them at high latitudes, place their marks past midnight or before it,
// on the screen or off it, and never fail.
TEST(DrawNight, MarksOnTheFarSideOfMidnightAreDrawnWithoutAFailure) {
  Chart chart = chart_of(ScreenMode::ega, 2);
  draw_whole_night(chart, 1, {.sunset_pm = 12.05, .sunrise_am = -0.01, .twilight_end_pm = 23.99,
                              .twilight_begin_am = -11.99});
  const double midnight_y = 8 * chart.layout.hour_height;
  const double sun_radius = chart.layout.hour_height / 5;
  int sun_pixels = 0, twilight_pixels = 0;
  for (int y = 0; y < chart.surface.height; ++y) {
    for (int x = 0; x < chart.surface.width; ++x) {
      const int value = pixel_at(chart.surface, x, y);
      if (value == 14) {  // yellow: sunset and sunrise, both at midnight
        ++sun_pixels;
        EXPECT_LE(std::fabs(y - midnight_y), sun_radius + 1) << x << " " << y;
      }
      if (value == 1) ++twilight_pixels;  // blue: 8 hours below the chart and 4 above it
    }
  }
  EXPECT_GT(sun_pixels, 0);
  EXPECT_EQ(twilight_pixels, 0);
}

}  // namespace
