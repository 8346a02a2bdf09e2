#include "chart/draw_night.h"

#include <algorithm>


namespace {

// EGA colour numbers of the chart's elements; on CGA everything is the mode's white.
constexpr float night_line_colour = 4;  // red
constexpr float hour_colour = 2;        // green: day numbers, ticks, midnight line, hour marks
constexpr float sun_colour = 14;        // yellow
constexpr float twilight_colour = 1;    // blue
constexpr float moon_colour = 7;        // light grey
constexpr float black = 0;

// Pixels down to where the night line and the bar of a setting moon end at the top.
constexpr double night_line_top = 1;
constexpr float day_number_drop = 10;         // pixels below the night line's foot
constexpr double short_tick_length = 5;       // pixels right of the night line, every hour
constexpr double long_tick_divisor = 12;     // a twelfth of the night width, left of the line
// Hours below 4 p.m. with a long tick too: 6 p.m., 9 p.m., 3 a.m. and 6 a.m.
constexpr int long_tick_hours[] = {2, 5, 11, 14};
constexpr int midnight_hours = 8;         // hours below 4 p.m.
constexpr double hour_mark_share = 0.25;  // of the night width, left of the line
constexpr double hour_mark_offset = 6;    // pixels right of that
constexpr int first_evening_mark = 4;     // 4 p.m. to 12 (midnight) on the evening scale
constexpr int last_evening_mark = 12;
constexpr int first_morning_mark = 1;  // 1 a.m. to 8 a.m. on the morning scale
constexpr int last_morning_mark = 8;
constexpr double sun_radius_divisor = 5;  // a fifth of the hour height
constexpr float sun_aspect = 0.85f;       // vertical over horizontal radius
constexpr double moon_bar_share = 0.5;    // of the night width, left of the line

// Positions far beyond the 16-bit pixel range are held at this bound, still beyond it, so that
// the surface reports "Overflow" for them rather than meeting a value too large for a float.
constexpr double position_bound = 1e9;

float at(double pixels) {
  return static_cast<float>(std::clamp(pixels, -position_bound, position_bound));
}

void line(GraphicsSurface& surface, double x1, double y1, double x2, double y2) {
  draw_line(surface, at(x1), at(y1), at(x2), at(y2));
}

constexpr const char* drawing_a_line = "drawing a line";
constexpr const char* drawing_an_ellipse = "drawing an ellipse";

// Whether a mark at y (pixels down) stands within the chart's frame, from 4 p.m. at the top to
// 8 a.m. at the bottom, once rounded to its pixel. Marks outside it are not drawn, so that none
// runs over the day numbers below the chart or the hour marks above it. A position beyond the
// 16-bit pixel range fails with "Overflow" as the drawing operation (where) would.
bool in_frame(const ChartLayout& layout, double y, const char* where) {
  const int pixel = whole_pixel(at(y), where);
  return pixel >= 0 && pixel <= chart_bottom(layout);
}

// A vertical line at x from y1 to y2 (pixels down), cut to the chart's frame; nothing when it
// lies wholly outside it.
void frame_line(GraphicsSurface& surface, const ChartLayout& layout, double x, double y1,
                double y2) {
  const double top = std::max(std::min(y1, y2), 0.0);
  const double bottom = std::min(std::max(y1, y2), chart_bottom(layout));
  if (top > bottom) return;
  line(surface, x, y1 < y2 ? top : bottom, x, y1 < y2 ? bottom : top);
}

void select_colour(GraphicsSurface& surface, float colour) {
  if (surface.mode == ScreenMode::ega) set_colours(surface, colour, black);
}

void draw_hour_ticks(GraphicsSurface& surface, const ChartLayout& layout, double x) {
  const double width = layout.night_width;
  for (int hour = 0; hour <= layout.hours_shown; ++hour) {
    const double y = hour * double{layout.hour_height};
    line(surface, x, y, x + short_tick_length, y);
    if (std::find(std::begin(long_tick_hours), std::end(long_tick_hours), hour) !=
        std::end(long_tick_hours))
      line(surface, x - width / long_tick_divisor, y, x, y);
    if (hour == midnight_hours) line(surface, x - width, y, x, y);
  }
}

void draw_hour_marks(GraphicsSurface& surface, const GlyphFont& font, const ChartLayout& layout,
                     double x) {
  const float xm = at(x - layout.night_width * hour_mark_share + hour_mark_offset);
  for (int hour = first_evening_mark; hour <= last_evening_mark; ++hour)
    draw_hour_label(surface, font, hour, xm, at(y_for_pm_hours(layout, hour)));
  for (int hour = first_morning_mark; hour <= last_morning_mark; ++hour)
    draw_hour_label(surface, font, hour, xm, at(y_for_am_hours(layout, hour)));
}

void draw_sun(GraphicsSurface& surface, const ChartLayout& layout, const NightValues& night,
              double x) {
  const float radius = at(layout.hour_height / sun_radius_divisor);
  for (const double y : {y_for_pm_hours(layout, night.sunset_pm),
                         y_for_am_hours(layout, night.sunrise_am)})
    if (in_frame(layout, y, drawing_an_ellipse))
      draw_ellipse(surface, at(x), at(y), radius, sun_aspect);
}

void draw_twilight(GraphicsSurface& surface, const ChartLayout& layout, const NightValues& night,
                   double x) {
  for (const double y : {y_for_pm_hours(layout, night.twilight_end_pm),
                         y_for_am_hours(layout, night.twilight_begin_am)})
    if (in_frame(layout, y, drawing_a_line)) line(surface, x, y, x - layout.night_width, y);
}

// The moon is up from the top of the chart until it sets, or from its rising to the bottom:
// the event's tick across the half column, and the bar, each within the frame.
void draw_moon_bar(GraphicsSurface& surface, const ChartLayout& layout, const NightValues& night,
                   double x) {
  const double y = y_for_pm_hours(layout, night.moon_time);
  const double bar_x = x - layout.night_width * moon_bar_share;
  if (in_frame(layout, y, drawing_a_line)) line(surface, x, y, bar_x, y);
  frame_line(surface, layout, bar_x, y, night.moon_sets ? night_line_top : chart_bottom(layout));
}

}  // namespace

void draw_night_line(GraphicsSurface& surface, const ChartLayout& layout, long night) {
  const double x = x_for_night(layout, night);
  select_colour(surface, night_line_colour);
  line(surface, x, night_line_top, x, chart_bottom(layout));
  plot_point_relative(surface, 0, day_number_drop, PointColour::background);
}

void draw_night_marks(GraphicsSurface& surface, const ChartLayout& layout, const GlyphFont& font,
                      long night, const NightValues& values) {
  const double x = x_for_night(layout, night);
  select_colour(surface, hour_colour);
  draw_day_number(surface, font, values.day_digits);
  draw_hour_ticks(surface, layout, x);
  if (night == 1 || static_cast<double>(night) == layout.night_count)
    draw_hour_marks(surface, font, layout, x);

  select_colour(surface, sun_colour);
  draw_sun(surface, layout, values, x);
  select_colour(surface, twilight_colour);
  draw_twilight(surface, layout, values, x);
  select_colour(surface, moon_colour);
  draw_moon_bar(surface, layout, values, x);
}
