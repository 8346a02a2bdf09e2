/*
 * Checks how a chart of nights is laid out in pixels for the CGA and EGA screen modes. A layout is
 * made in two steps: start_chart_layout() takes the mode, then scale_chart_layout() shares the
 * width among the nights, and the position functions read the result. Nights run across and the 16
 * hours from 4 p.m. to 8 a.m. run down. The expected numbers are mostly exact in binary, so many
 * checks ask for equality.
 */
#include "chart/chart_layout.h"

#include <gtest/gtest.h>

#include "base/failure.h"

namespace {

ChartLayout scaled(ScreenMode mode, float night_count) {
  ChartLayout layout = start_chart_layout(mode);
  scale_chart_layout(layout, night_count);
  return layout;
}

TEST(ChartLayout, ChartAreaAndHourHeightOfEachDisplayKind) {
  const ChartLayout cga = scaled(ScreenMode::cga, 30);
  EXPECT_EQ(cga.chart_width, 600);
  EXPECT_EQ(cga.chart_height, 180);
  EXPECT_EQ(cga.hours_shown, 16);
  // 180 pixels over 16 hours; EGA's 300 give 18.75.
  EXPECT_EQ(cga.hour_height, 11.25f);
  EXPECT_EQ(chart_bottom(cga), 180);

  const ChartLayout ega = scaled(ScreenMode::ega, 2);
  EXPECT_EQ(ega.chart_height, 300);
  EXPECT_EQ(ega.hour_height, 18.75f);
  EXPECT_EQ(chart_bottom(ega), 300);
  EXPECT_TRUE(ega.graph_label.empty());
}

TEST(ChartLayout, NightWidthIsTheChartWidthSharedOut) {
  struct Row {
    float night_count;
    float night_width;
  };
  const Row rows[] = {
      {1, 600},
      {2, 300},
      {5, 120},
      {10, 60},
      {12, 50},
      {30, 20},
      {905.0f / 90, 600 / (905.0f / 90)},  // a file of 905 bytes: a little under 60 pixels
      {0.5f, 1200},                        // half a night: no night is drawn at all
      {-3, -200},                          // a negative count: no night is drawn
  };
  // Fractional and negative counts are accepted and divided like the rest; only 0 is refused, in
  // the next test. 905 / 90 is 10.06 nights, or 59.67 pixels each, which is rounded and so
  // compared as nearly equal.
  for (const Row& row : rows) {
    const ChartLayout layout = scaled(ScreenMode::cga, row.night_count);
    EXPECT_EQ(layout.night_count, row.night_count);
    EXPECT_FLOAT_EQ(layout.night_width, row.night_width) << row.night_count;
  }
}

TEST(ChartLayout, NoNightsIsADivisionByZero) {
  ChartLayout layout = start_chart_layout(ScreenMode::ega);
  try {
    scale_chart_layout(layout, 0);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Division by zero");
  }
}

TEST(ChartLayout, NightLinesAreWholeNightWidthsFromTheLeft) {
  const ChartLayout one = scaled(ScreenMode::cga, 1);
  EXPECT_EQ(x_for_night(one, 1), 600);
  const ChartLayout two = scaled(ScreenMode::ega, 2);
  EXPECT_EQ(x_for_night(two, 1), 300);
  EXPECT_EQ(x_for_night(two, 2), 600);
  const ChartLayout thirty = scaled(ScreenMode::cga, 30);
  EXPECT_EQ(x_for_night(thirty, 1), 20);
  // The line closes its night on the right: 17 × 20 = 340.
  EXPECT_EQ(x_for_night(thirty, 17), 340);
  EXPECT_EQ(x_for_night(thirty, 30), 600);
}

TEST(ChartLayout, EveningAndMorningTimesAsPixelsDown) {
  const ChartLayout cga = scaled(ScreenMode::cga, 30);
  const ChartLayout ega = scaled(ScreenMode::ega, 2);
  struct Row {
    const char* what;
    // A reference, so the layouts must outlive the rows.
    const ChartLayout& layout;
    bool evening;
    double hours;
    double y;
  };
  // Evening hours count from 4 and morning hours from 8 before midnight: 10.5 on EGA is 6.5 ×
  // 18.75 = 121.875, and 6.5 a.m. on CGA is 14.5 × 11.25 = 163.125. A moonrise after midnight can
  // use the evening scale with 12 added.
  const Row rows[] = {
      {"4 p.m. is the top", cga, true, 4, 0},
      {"midnight is 8 hour heights down", cga, true, 12, 90},
      {"sunset at 5.5 on CGA", cga, true, 5.5, 16.875},
      {"moon setting at 10.5 p.m. on EGA", ega, true, 10.5, 121.875},
      {"moon rising at 2 a.m., shifted to 14, on EGA", ega, true, 14, 187.5},
      {"a time before 4 p.m. lies above the chart", cga, true, 3, -11.25},
      {"1 a.m. is 9 hour heights down", cga, false, 1, 101.25},
      {"sunrise at 6.5 on CGA", cga, false, 6.5, 163.125},
      {"8 a.m. is the bottom on EGA", ega, false, 8, 300},
  };
  for (const Row& row : rows) {
    const double y =
        row.evening ? y_for_pm_hours(row.layout, row.hours) : y_for_am_hours(row.layout, row.hours);
    EXPECT_DOUBLE_EQ(y, row.y) << row.what;
  }
}

}  // namespace
