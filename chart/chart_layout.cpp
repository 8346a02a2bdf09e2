/*
 * Turns nights and clock times into pixels. The fixed chart area is divided by nights and hours in
 * scale_chart_layout(); until that has run, each conversion gives 0.
 */
#include "chart/chart_layout.h"

#include "base/failure.h"
#include "record/chart_frame.h"

namespace {

constexpr float chart_area_width = 600;     // pixels, both display kinds
constexpr float cga_chart_height = 180;     // pixels
constexpr float ega_chart_height = 300;     // pixels

}  // namespace

ChartLayout start_chart_layout(ScreenMode mode) {
  ChartLayout layout;
  layout.chart_width = chart_area_width;
  layout.chart_height = mode == ScreenMode::ega ? ega_chart_height : cga_chart_height;
  return layout;
}

void scale_chart_layout(ChartLayout& layout, float night_count) {
  if (night_count == 0) fail("Division by zero", "scaling the chart");
  layout.night_count = night_count;
  // A fractional count passes: 2.5 nights give columns 240 pixels wide, so night 2 stands at 480.
  layout.night_width = layout.chart_width / night_count;
  layout.hours_shown = chart_hours_shown;
  layout.hour_height = layout.chart_height / chart_hours_shown;
}

double x_for_night(const ChartLayout& layout, long night) {
  return static_cast<double>(night) * layout.night_width;
}

double y_for_pm_hours(const ChartLayout& layout, double hours_after_noon) {
  // Hours past midnight work here too: 15 lands on the same row as 3 a.m. in y_for_am_hours(), 11
  // hours down.
  return (hours_after_noon - chart_top_pm) * layout.hour_height;
}

double y_for_am_hours(const ChartLayout& layout, double clock_hours) {
  return (clock_hours + chart_top_to_midnight) * layout.hour_height;
}

double chart_bottom(const ChartLayout& layout) {
  return double{layout.hours_shown} * layout.hour_height;
}
