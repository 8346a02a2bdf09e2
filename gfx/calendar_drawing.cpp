/*
 * Turns a calendar plot into a picture, one horizontal band a night, with hours running left to
 * right. Both public drawing calls clamp the size and hand draw_whole() to a pen, so files and
 * terminal images share one drawing path. calendar_geometry() settles the layout first, and the
 * row helpers take their x from it through hour_x(). Painting order matters, since later layers
 * cover earlier ones: page, sky, moon, clock change, notes, then the grid and month lines over all
 * the rows.
 */
#include "gfx/calendar_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gfx/calendar_legend.h"
#include "gfx/calendar_pen.h"

namespace {

constexpr double header_lines = 5.4;  // font sizes above the rows: title, subtitle, hours
constexpr double footer_lines = 7.2;  // below them: hours, two legend lines, the corner
constexpr double smallest_font = 9;   // pixels: no text is drawn smaller
constexpr double largest_font = 16;   // pixels

double clamped(double value, double low, double high) { return std::clamp(value, low, high); }

// The font follows the width alone: 1200 pixels give 14.1, while widths under 765 stay at 9 and
// those over 1360 at 16.
double header_font(PlotSize size) { return clamped(size.width / 85.0, smallest_font, largest_font); }

// The hour axis's labels: every hour where there is room for "14:00", else every 2 or 3.
int hour_step(const CalendarGeometry& g) {
  const double hour_width = (g.right - g.left) / (g.last_hour - g.first_hour);
  // A label with its spacing needs 3.2 font sizes. With hours 20 pixels wide and a font of 12 that
  // is 38.4 pixels, so every second hour is labelled.
  for (int step : {1, 2, 3, 4, 6})
    if (hour_width * step >= 3.2 * g.axis_font) return step;
  return 12;
}

// Rows between two labelled rows, so that labels never overlap.
int label_step(const CalendarGeometry& g) {
  // Rows 10 pixels tall are each labelled (9.9 / 10 rounds up to 1); at 4 pixels every third one
  // is.
  return std::max(1, static_cast<int>(std::ceil(smallest_font * 1.1 / g.row_height)));
}

std::string clock_label(double hour_after_noon) {
  // Hours count from noon, so 0 reads 12:00 and 14 wraps past midnight to 02:00.
  const int hour = (12 + static_cast<int>(std::lround(hour_after_noon))) % 24;
  return (hour < 10 ? "0" : "") + std::to_string(hour) + ":00";
}

void draw_title(Pen& pen, const CalendarPlot& plot, PlotSize size) {
  const double font = header_font(size);
  set_colour(pen, ink);
  draw_text(pen, plot.title, font * 0.6, font * 1.7, font * 1.35, TextWeight::bold);
  set_colour(pen, faint_ink);
  draw_text(pen, plot.subtitle, font * 0.6, font * 3.2, font, TextWeight::normal);
}

void draw_hour_labels(Pen& pen, const CalendarGeometry& g, double baseline) {
  const int step = hour_step(g);
  set_colour(pen, faint_ink);
  // The small allowance keeps the last label when the axis ends a rounding error short of a whole
  // hour.
  for (double hour = std::ceil(g.first_hour); hour <= g.last_hour + 1e-9; hour += 1) {
    // Steps are counted from noon, not from the axis's first hour, so noon and midnight keep their
    // labels at any step, 12 included, wherever the axis starts.
    if (static_cast<int>(hour) % step != 0) continue;
    draw_centred_text(pen, clock_label(hour), hour_x(g, hour), baseline, g.axis_font);
  }
}

void fill_span(Pen& pen, const CalendarGeometry& g, double from, double to, double top,
               double height) {
  // Spans may reach past either end of the axis. They are cut to it here, and one wholly outside
  // comes out with no width and is dropped.
  const double x0 = hour_x(g, std::max(from, g.first_hour));
  const double x1 = hour_x(g, std::min(to, g.last_hour));
  if (x1 <= x0) return;
  fill_rectangle(pen, x0, top, x1 - x0, height);
}

void draw_sky(Pen& pen, const CalendarGeometry& g, const CalendarRow& row, double top,
              double height) {
  // The whole band is painted first, so any hours that no shade span covers keep this colour.
  set_colour(pen, outside_window);
  fill_span(pen, g, g.first_hour, g.last_hour, top, height);
  for (const ShadeSpan& span : row.sky) {
    set_colour(pen, shade_colour(span.shade));
    fill_span(pen, g, span.from, span.to, top, height);
  }
}

// The moon's up-time: the span with an opacity that follows its light, and a line along the
// row's foot that shows the span at any phase.
void draw_moon(Pen& pen, const CalendarGeometry& g, const CalendarRow& row, double top,
               double height) {
  for (const MoonSpan& span : row.moon) {
    set_colour(pen, moon_colour, moon_overlay_opacity(row.moon_opacity));
    fill_span(pen, g, span.from, span.to, top, height);
    set_colour(pen, moon_colour);
    fill_span(pen, g, span.from, span.to, top + height * 0.8, height * 0.2);
  }
}

void draw_clock_change(Pen& pen, const CalendarGeometry& g, const CalendarRow& row, double top,
                       double height) {
  if (!row.clock_change) return;
  const double x = hour_x(g, *row.clock_change);
  set_colour(pen, clock_change_colour);
  fill_rectangle(pen, x - 1, top, 2, height);
}

// A row's note, white on a dark label in the middle of the row, so that it reads over any
// shade or moonlight.
void draw_note(Pen& pen, const CalendarGeometry& g, const CalendarRow& row, double top,
               double height) {
  std::string note = row.note;
  if (row.clock_change)
    note += (note.empty() ? "" : ", ") + std::string("clocks ") + row.clock_change_label;
  // In rows too short for the smallest text the note is left out, and a clock change then shows
  // only as its vertical line.
  if (note.empty() || height < smallest_font) return;
  const double font = smallest_font;
  const double width = text_width(pen, note, font, TextWeight::normal);
  const double centre = hour_x(g, (g.first_hour + g.last_hour) / 2);
  set_colour(pen, note_background, 0.85);
  fill_rectangle(pen, centre - width / 2 - 3, top, width + 6, height);
  set_colour(pen, page);
  // Text is placed by its baseline, so about a third of the font size below the middle makes it
  // look centred.
  draw_centred_text(pen, note, centre, top + height * 0.5 + font * 0.35, font);
}

// The phase disc, the moonless hours and the best night's star, right of the axis.
void draw_row_end(Pen& pen, const CalendarGeometry& g, const CalendarRow& row, double top,
                  double height, bool labelled) {
  // The disc is bound by the row's height or by the text size, whichever is less: a 9 pixel band
  // with a 9 pixel font gives 3.78. Under 1.5 it is left out.
  const double radius = std::min(height * 0.42, g.font_size * 0.55);
  const double middle = top + height / 2;
  if (radius >= 1.5)
    draw_phase_disc(pen, g.right + g.font_size * 0.9, middle, radius, row.illuminated_fraction,
                    row.waxing);
  // The star comes before the early return and has a least radius of 2, so the best night is
  // marked even on a thin row without a label.
  if (row.best) {
    set_colour(pen, best_colour);
    draw_star(pen, g.right + g.font_size * 5.6, middle, std::max(radius, 2.0));
  }
  if (!labelled) return;
  set_colour(pen, ink);
  draw_text(pen, row.moonless, g.right + g.font_size * 1.8, middle + g.font_size * 0.35,
            g.font_size, TextWeight::normal);
}

void draw_row_label(Pen& pen, const CalendarGeometry& g, const CalendarRow& row, double top,
                    double height) {
  set_colour(pen, ink);
  draw_right_aligned_text(pen, row.label, g.left - g.font_size * 0.4,
                          top + height / 2 + g.font_size * 0.35, g.font_size);
}

// A line across above each month's first row but the first, and the month's name along its
// rows at the far left, where the rows are tall enough to hold it.
void draw_months(Pen& pen, const CalendarPlot& plot, const CalendarGeometry& g) {
  const int count = static_cast<int>(plot.rows.size());
  for (int first = 0; first < count; ++first) {
    const CalendarRow& row = plot.rows[first];
    if (row.month_label.empty()) continue;
    // Only a month's first row carries its name, so the month runs until the next named row or the
    // end. Names at rows 0 and 31 give the first month rows 0 to 30.
    int last = first + 1;
    while (last < count && plot.rows[last].month_label.empty()) ++last;
    const double top = g.top + first * g.row_height;
    set_colour(pen, month_line);
    // The line starts to the right of the month names, which are centred 1.2 font sizes from the
    // edge.
    if (first > 0) fill_rectangle(pen, g.font_size * 1.6, top - 1, g.right + g.font_size * 7 - g.font_size * 1.6, 2);
    const double span = (last - first) * g.row_height;
    set_colour(pen, faint_ink);
    draw_vertical_text(pen, row.month_label, g.font_size * 1.2, top + span / 2, g.font_size, span);
  }
}

void draw_grid(Pen& pen, const CalendarGeometry& g, double top, double bottom) {
  for (double hour = std::ceil(g.first_hour); hour <= g.last_hour + 1e-9; hour += 1) {
    // Twelve hours after noon; this line is drawn wider and stronger than the others.
    const bool midnight = std::lround(hour) == 12;
    set_colour(pen, midnight ? midnight_line : hour_line, midnight ? 0.9 : 0.35);
    const double width = midnight ? 2 : 1;
    fill_rectangle(pen, hour_x(g, hour) - width / 2, top, width, bottom - top);
  }
}

void draw_rows(Pen& pen, const CalendarPlot& plot, const CalendarGeometry& g) {
  // One pixel of page shows between rows, except where they are under 6 pixels and it would take
  // too much of them.
  const double gap = g.row_height >= 6 ? 1 : 0;
  const int step = label_step(g);
  for (std::size_t i = 0; i < plot.rows.size(); ++i) {
    const CalendarRow& row = plot.rows[i];
    // Rows on whole pixels, so that every renderer draws their edges alike.
    const double top = std::round(g.top + static_cast<double>(i) * g.row_height);
    // The height runs to the next row's rounded top, so rounding never adds up down the page. Rows
    // of 10.4 pixels from a whole top start at 0, 10, 21 and 31, making bands of 10, 11 and 10
    // before the gap.
    const double height = std::round(g.top + static_cast<double>(i + 1) * g.row_height) - top - gap;
    draw_sky(pen, g, row, top, height);
    draw_moon(pen, g, row, top, height);
    draw_clock_change(pen, g, row, top, height);
    const bool labelled = i % step == 0;
    if (labelled) draw_row_label(pen, g, row, top, height);
    draw_note(pen, g, row, top, height);
    draw_row_end(pen, g, row, top, height, labelled);
  }
  const double bottom = g.top + static_cast<double>(plot.rows.size()) * g.row_height;
  draw_grid(pen, g, g.top, bottom);
  draw_months(pen, plot, g);
}

void draw_whole(Pen& pen, const CalendarPlot& plot, PlotSize size) {
  const CalendarGeometry g = calendar_geometry(plot, size);
  set_colour(pen, page);
  fill_rectangle(pen, 0, 0, size.width, size.height);
  draw_title(pen, plot, size);
  draw_hour_labels(pen, g, g.top - g.axis_font * 0.5);
  draw_rows(pen, plot, g);
  const double rows_bottom = g.top + static_cast<double>(plot.rows.size()) * g.row_height;
  draw_hour_labels(pen, g, rows_bottom + g.axis_font * 1.3);
  draw_legend(pen, header_font(size), rows_bottom + header_font(size) * 2.2, size.width);
  set_colour(pen, faint_ink);
  draw_right_aligned_text(pen, plot.corner, size.width - header_font(size) * 0.6,
                          size.height - header_font(size) * 0.5, header_font(size) * 0.8);
}

// Clamping twice changes nothing, so each public function can apply this without regard to its
// caller.
PlotSize within_limits(PlotSize size) {
  return {std::clamp(size.width, smallest_plot.width, largest_plot.width),
          std::clamp(size.height, smallest_plot.height, largest_plot.height)};
}

}  // namespace

// Only what follows the last dot counts: "a.b.PNG" is a PNG, while a name with no dot, or ending
// in one, has no format.
std::optional<PlotFormat> plot_format_for(std::string_view file_name) {
  const auto dot = file_name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension;
  for (char c : file_name.substr(dot + 1))
    extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "png") return PlotFormat::png;
  if (extension == "svg") return PlotFormat::svg;
  if (extension == "pdf") return PlotFormat::pdf;
  return std::nullopt;
}

PlotSize default_plot_size(int rows) {
  // For 30 rows the font is 14.1, header and footer take 177.9 pixels and the rows 480, which
  // rounds up to a height of 658.
  const double font = header_font({1200, 0});
  const double row_height = rows <= 62 ? 16 : 10;
  const double height = (header_lines + footer_lines) * font + std::max(rows, 1) * row_height;
  return within_limits({1200, static_cast<int>(std::ceil(height))});
}

CalendarGeometry calendar_geometry(const CalendarPlot& plot, PlotSize size) {
  size = within_limits(size);
  CalendarGeometry g;
  const double font = header_font(size);
  const double rows = static_cast<double>(std::max<std::size_t>(plot.rows.size(), 1));
  g.top = header_lines * font;
  // Rows share what the header and footer leave, and the floor of one pixel keeps the height
  // positive for a crowded or very short picture.
  g.row_height = std::max(1.0, (size.height - (header_lines + footer_lines) * font) / rows);
  // Row text shrinks with the rows but stops at 9 pixels; below that height label_step() thins out
  // the labels instead.
  g.font_size = clamped(std::min(font, g.row_height * 0.85), smallest_font, largest_font);
  g.axis_font = font * 0.9;
  g.left = g.font_size * 8.2;
  g.right = size.width - g.font_size * 7.2;
  g.first_hour = plot.first_hour;
  // An axis at least an hour long keeps the divisions in hour_x() and hour_step() away from zero.
  g.last_hour = std::max(plot.last_hour, plot.first_hour + 1);
  return g;
}

// The mapping is linear and does not clip: an hour before the first lands left of the axis.
double hour_x(const CalendarGeometry& g, double hour) {
  return g.left + (hour - g.first_hour) / (g.last_hour - g.first_hour) * (g.right - g.left);
}

PlotBytes draw_calendar(const CalendarPlot& plot, PlotFormat format, PlotSize size) {
  // The surface and the layout must use the same clamped size, or the drawing would not match its
  // page.
  size = within_limits(size);
  const PenTarget target = format == PlotFormat::png   ? PenTarget::png
                           : format == PlotFormat::svg ? PenTarget::svg
                                                       : PenTarget::pdf;
  PlotBytes drawn;
  drawn.bytes = pen_output(target, size.width, size.height,
                           [&](Pen& pen) { draw_whole(pen, plot, size); }, drawn.error);
  return drawn;
}

RgbImage calendar_image(const CalendarPlot& plot, PlotSize size, std::string& error) {
  size = within_limits(size);
  return pen_image(size.width, size.height, [&](Pen& pen) { draw_whole(pen, plot, size); },
                   error);
}
