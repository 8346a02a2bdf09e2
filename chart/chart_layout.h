#pragma once
// The chart's scale: one column per night, one row band per hour from 4 p.m. down to 8 a.m.,
// in a chart area of 600 pixels by 180 (CGA) or 300 (EGA) with its top left corner at (0, 0).
#include <string>

#include "gfx/surface.h"

struct ChartLayout {
  float chart_width = 0;    // pixels: 600
  float chart_height = 0;   // pixels: 180 (CGA) or 300 (EGA)
  float night_count = 0;    // nights to draw, not rounded; may be fractional or negative
  float night_width = 0;    // pixels per night column: chart width / night count
  float hours_shown = 0;    // 16: 4 p.m. at the top, 8 a.m. at the bottom
  float hour_height = 0;    // pixels per hour, not rounded: 11.25 (CGA) or 18.75 (EGA)
  std::string graph_label;  // written under the chart; empty unless the user gave one
};

// A layout with the chart area of the graphics mode (cga or ega) and nothing else set yet.
ChartLayout start_chart_layout(ScreenMode mode);
// Sets the night count, the night width, the hours shown and the hour height;
// a night count of 0 fails with "Division by zero".
void scale_chart_layout(ChartLayout& layout, float night_count);

// The line of night j (1 for the first record), pixels from the left: j night widths.
double x_for_night(const ChartLayout& layout, long night);
// An evening time, hours after noon (4 at the top of the chart, 12 at midnight), as pixels down.
double y_for_pm_hours(const ChartLayout& layout, double hours_after_noon);
// A morning clock time, hours (1 a.m. is 9 hour heights down, 8 a.m. the bottom), as pixels down.
double y_for_am_hours(const ChartLayout& layout, double clock_hours);
// The bottom of the chart area, pixels down: hours shown times the hour height.
double chart_bottom(const ChartLayout& layout);
