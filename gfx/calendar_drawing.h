#pragma once
// Draws the darkness calendar with Cairo (loaded when first needed) as a PNG, SVG or PDF
// file's bytes, or as an RGB image for a terminal. Text is sized from the picture's size and
// row height so that it stays legible: 9 to 16 pixels.
#include <optional>
#include <string>
#include <string_view>

#include "gfx/calendar_plot.h"
#include "gfx/png_image.h"

enum class PlotFormat { png, svg, pdf };

struct PlotSize {
  int width = 0;   // pixels (points in SVG and PDF), [320, 10000]
  int height = 0;  // pixels, [200, 20000]
};

constexpr PlotSize smallest_plot{320, 200};
constexpr PlotSize largest_plot{10000, 20000};

// Where the picture's parts fall, for a plot at a size: the rows' area and the hour axis.
struct CalendarGeometry {
  double left = 0;        // pixels: x of the axis's first hour
  double right = 0;       // pixels: x of its last hour
  double top = 0;         // pixels: y of the first row's top
  double row_height = 0;  // pixels
  double font_size = 0;   // pixels, the rows' text
  double axis_font = 0;   // pixels, the hours along the top and the bottom, and the row's end
  double first_hour = 0;  // the axis's hours, as the plot's
  double last_hour = 0;
};

struct PlotBytes {
  std::string bytes;  // the file's bytes; empty when it could not be drawn
  std::string error;  // why not: Cairo missing or failing
};

// The format a file name asks for by its extension (.png, .svg, .pdf, any letter case).
std::optional<PlotFormat> plot_format_for(std::string_view file_name);

// The size a plot of this many rows takes when none is given: 1200 wide, 16 pixels a row up
// to two months, 10 beyond (a year is 3,800 pixels tall).
PlotSize default_plot_size(int rows);

// The layout of the plot at the size.
CalendarGeometry calendar_geometry(const CalendarPlot& plot, PlotSize size);
// The x of an hour on the axis, pixels.
double hour_x(const CalendarGeometry& geometry, double hour);

// The calendar as the bytes of a file of the format.
PlotBytes draw_calendar(const CalendarPlot& plot, PlotFormat format, PlotSize size);

// The calendar as an RGB image of the size; empty (0 by 0) with the error when Cairo fails.
RgbImage calendar_image(const CalendarPlot& plot, PlotSize size, std::string& error);
