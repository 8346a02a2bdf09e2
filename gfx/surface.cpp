/*
 * Keeps the drawing state of a GraphicsSurface and draws points, lines and ellipses into its pixel
 * grid. The drawing operations check the mode, round their coordinates with whole_pixel and pass
 * whole pixels down to light_pixel, where clipping happens. They then record the graphics cursor,
 * from which a relative point starts, and the drawing colour. A Failure is thrown before anything
 * is written, so a refused call leaves the surface as it was. set_screen_mode has to come first,
 * because it sizes the pixel grid.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/failure.h"

namespace {

constexpr int screen_width = 640;           // pixels, both graphics modes
constexpr int cga_height = 200;             // pixels
constexpr int ega_height = 350;             // pixels
constexpr int cga_foreground = 1;           // pixel value: white
constexpr int ega_foreground = 15;          // pixel value: white
constexpr int ega_highest_colour = 15;      // pixel value
constexpr int ega_highest_background = 63;  // EGA colour code shown for pixel value 0
constexpr int cga_cell_height = 8;   // pixels
constexpr int ega_cell_height = 14;  // pixels
constexpr long smallest_position = -32768;
constexpr long largest_position = 32767;
constexpr std::int64_t aspect_unit = 65536;  // the aspect ratio is a fraction of this
constexpr std::int64_t aspect_half_unit = aspect_unit / 2;

[[noreturn]] void refuse(const char* where) { throw Failure{"Illegal function call", where}; }

// The background choice gives pixel value 0, not surface.background, which is the colour shown for
// that value.
int pixel_value_of(const GraphicsSurface& surface, PointColour colour) {
  return colour == PointColour::foreground ? surface.foreground : 0;
}

PixelPoint screen_centre(const GraphicsSurface& surface) {
  return {surface.width / 2, surface.height / 2};
}

// The point at an offset from another; "Overflow" when it leaves the 16-bit range.
PixelPoint offset_point(PixelPoint from, int dx, int dy, const char* where) {
  // Callers pass parts that each fit 16 bits, so the sum stays within about 65536 either way and
  // cannot overflow before the range test.
  long x = long{from.x} + dx;
  long y = long{from.y} + dy;
  if (x < smallest_position || x > largest_position || y < smallest_position ||
      y > largest_position)
    throw Failure{"Overflow", where};
  return {static_cast<int>(x), static_cast<int>(y)};
}

// v times the aspect fraction, rounded to the nearest whole number: v * a / 65536 + 1/2, floored.
int scaled(int v, std::int64_t aspect_fraction) {
  // The division truncates towards zero, which equals flooring only because v and the fraction are
  // never negative here. For v = 5 and a fraction of 32768 (one half), (163840 + 32768) / 65536
  // gives 3, so 2.5 rounds up.
  return static_cast<int>((v * aspect_fraction + aspect_half_unit) / aspect_unit);
}

// The eight pixels of one step (a, b) of the circle walk: (±a, ±b) and (±b, ±a) from the
// centre, the horizontal distances times one scale and the vertical ones times the other.
void light_octant_points(GraphicsSurface& surface, PixelPoint centre, int a, int b,
                         std::int64_t horizontal_scale, std::int64_t vertical_scale,
                         int pixel_value) {
  // The pair is swapped before scaling, so each scale stays tied to its screen axis in all eight
  // octants. Where a distance is 0 the mirrored pixels coincide and are simply written again with
  // the same value.
  const int pairs[2][2] = {{a, b}, {b, a}};
  for (const auto& pair : pairs) {
    int across = scaled(pair[0], horizontal_scale);
    int down = scaled(pair[1], vertical_scale);
    light_pixel(surface, centre.x + across, centre.y + down, pixel_value);
    light_pixel(surface, centre.x - across, centre.y + down, pixel_value);
    light_pixel(surface, centre.x + across, centre.y - down, pixel_value);
    light_pixel(surface, centre.x - across, centre.y - down, pixel_value);
  }
}

}  // namespace

int whole_pixel(double value, const char* where) {
  double whole = std::nearbyint(value);  // the default rounding mode: halves to even
  // Written as a negated range test so that NaN, which fails both comparisons, also overflows.
  // Rounding comes first: 32767.4 passes as 32767, while 32767.5 becomes 32768 and fails.
  if (!(whole >= smallest_position && whole <= largest_position)) throw Failure{"Overflow", where};
  return static_cast<int>(whole);
}

void require_graphics_mode(const GraphicsSurface& surface, const char* where) {
  if (surface.mode == ScreenMode::text) refuse(where);
}

int pixel_value_for_colour(const GraphicsSurface& surface, long colour_number) {
  if (surface.mode == ScreenMode::cga) return colour_number == 0 ? 0 : cga_foreground;
  return static_cast<int>(std::min<long>(colour_number, ega_highest_colour));
}

void set_screen_mode(GraphicsSurface& surface, ScreenMode mode) {
  if (surface.mode == mode) return;
  surface.mode = mode;
  surface.width = mode == ScreenMode::text ? 0 : screen_width;
  surface.height = mode == ScreenMode::cga ? cga_height : mode == ScreenMode::ega ? ega_height : 0;
  // Text mode has width and height 0, so the grid becomes empty and the bounds tests in
  // light_pixel and pixel_at reject every position.
  surface.pixels.assign(static_cast<std::size_t>(surface.width) * surface.height, 0);
  surface.foreground = mode == ScreenMode::cga   ? cga_foreground
                       : mode == ScreenMode::ega ? ega_foreground
                                                 : 0;
  surface.background = 0;
  // Has to come last, because it reads the new mode, size and foreground to place the cursor and
  // set the drawing colour.
  clear_graphics_screen(surface);
}

void clear_graphics_screen(GraphicsSurface& surface) {
  std::fill(surface.pixels.begin(), surface.pixels.end(), 0);
  surface.text_row = 1;
  surface.text_column = 1;
  if (surface.mode == ScreenMode::text) return;
  // The centre is (320, 100) in CGA and (320, 175) in EGA.
  surface.cursor = screen_centre(surface);
  surface.drawing_colour = surface.foreground;
}

void set_colours(GraphicsSurface& surface, float foreground, float background) {
  const char* where = "setting the colours";
  // Both numbers are rounded before the mode is tested, so a number out of range gives "Overflow"
  // even outside EGA.
  int wanted_foreground = whole_pixel(foreground, where);
  int wanted_background = whole_pixel(background, where);
  if (surface.mode != ScreenMode::ega) refuse(where);
  if (wanted_foreground < 0 || wanted_foreground > ega_highest_colour) refuse(where);
  if (wanted_background < 0 || wanted_background > ega_highest_background) refuse(where);
  // Stored only after both values pass. Pixels already drawn keep their values; a new background
  // changes what value 0 looks like without touching the grid.
  surface.foreground = wanted_foreground;
  surface.background = wanted_background;
}

void plot_point(GraphicsSurface& surface, float x, float y, PointColour colour) {
  const char* where = "plotting a point";
  require_graphics_mode(surface, where);
  PixelPoint point{whole_pixel(x, where), whole_pixel(y, where)};
  int pixel_value = pixel_value_of(surface, colour);
  light_pixel(surface, point.x, point.y, pixel_value);
  // The cursor moves even when the point lies off the screen and nothing was lit, so relative
  // points can lead back onto it.
  surface.cursor = point;
  surface.drawing_colour = pixel_value;
}

void plot_point_relative(GraphicsSurface& surface, float dx, float dy, PointColour colour) {
  const char* where = "plotting a point";
  require_graphics_mode(surface, where);
  PixelPoint point =
      offset_point(surface.cursor, whole_pixel(dx, where), whole_pixel(dy, where), where);
  // The detour through float loses nothing, since every 16-bit whole number is exact in a float.
  plot_point(surface, static_cast<float>(point.x), static_cast<float>(point.y), colour);
}

void draw_line(GraphicsSurface& surface, float x1, float y1, float x2, float y2) {
  const char* where = "drawing a line";
  require_graphics_mode(surface, where);
  PixelPoint first{whole_pixel(x1, where), whole_pixel(y1, where)};
  PixelPoint second{whole_pixel(x2, where), whole_pixel(y2, where)};
  light_line(surface, first, second, surface.foreground);
  surface.cursor = second;
  surface.drawing_colour = surface.foreground;
}

void draw_ellipse(GraphicsSurface& surface, float xc, float yc, float radius, float aspect) {
  const char* where = "drawing an ellipse";
  require_graphics_mode(surface, where);
  PixelPoint centre{whole_pixel(xc, where), whole_pixel(yc, where)};
  int r = whole_pixel(radius, where);
  // The negated test refuses a NaN aspect ratio as well as a negative one.
  if (r < 0 || !(aspect >= 0)) refuse(where);
  // The radius is the longer half-axis; the other direction is scaled down by the ratio.
  double ratio = aspect <= 1 ? double{aspect} : 1 / double{aspect};
  // The ratio lies between 0 and 1, so the fraction is at most 65536. An aspect of 2 gives 32768
  // for the horizontal scale: a radius of 100 then reaches 50 pixels sideways and 100 up and down.
  auto fraction = static_cast<std::int64_t>(std::nearbyint(ratio * double{aspect_unit}));
  std::int64_t horizontal_scale = aspect <= 1 ? aspect_unit : fraction;
  std::int64_t vertical_scale = aspect <= 1 ? fraction : aspect_unit;

  int pixel_value = surface.foreground;
  int x = 0;
  int y = r;
  // Midpoint circle walk over one octant, from (0, r) until x meets y; the sign of the decision
  // tells whether y must shrink at the next step. For r = 3 it starts at -2 and visits (0, 3), (1,
  // 3) and (2, 2).
  long decision = 1 - long{r};
  while (true) {
    light_octant_points(surface, centre, x, y, horizontal_scale, vertical_scale, pixel_value);
    // Tested after lighting, so a radius of 0 still lights the centre.
    if (x >= y) break;
    if (decision >= 0) {
      // Both updates use x and y from before the step, so they must stay ahead of the changes to y
      // and x.
      decision += 2 * (long{x} - y) + 5;
      --y;
    } else {
      decision += 2 * long{x} + 3;
    }
    ++x;
  }
  surface.cursor = centre;
  surface.drawing_colour = pixel_value;
}

void set_text_cursor(GraphicsSurface& surface, float row, float column) {
  const char* where = "placing the text cursor";
  int wanted_row = whole_pixel(row, where);
  int wanted_column = whole_pixel(column, where);
  // There is no mode test, so the text cursor can be placed in text mode too.
  if (wanted_row < 1 || wanted_row > text_rows || wanted_column < 1 || wanted_column > text_columns)
    refuse(where);
  surface.text_row = wanted_row;
  surface.text_column = wanted_column;
}

void light_pixel(GraphicsSurface& surface, int x, int y, int pixel_value) {
  if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return;
  surface.pixels[static_cast<std::size_t>(y) * surface.width + x] =
      static_cast<std::uint8_t>(pixel_value);
}

// The ends are not moved to the screen edge: the walk also passes through off-screen parts and
// light_pixel drops them, so the visible pixels are the same as those of the unclipped line.
void light_line(GraphicsSurface& surface, PixelPoint from, PixelPoint to, int pixel_value) {
  // A line whose bounding box misses the screen draws nothing.
  if (std::max(from.x, to.x) < 0 || std::min(from.x, to.x) >= surface.width ||
      std::max(from.y, to.y) < 0 || std::min(from.y, to.y) >= surface.height)
    return;
  int dx = std::abs(to.x - from.x);
  // Kept negative so that one error term serves both axes. From (0, 0) to (4, 2), dx is 4, dy is
  // -2 and the error starts at 2; the walk lights (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  int dy = -std::abs(to.y - from.y);
  int step_x = from.x < to.x ? 1 : -1;
  int step_y = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  PixelPoint at = from;
  while (true) {
    light_pixel(surface, at.x, at.y, pixel_value);
    if (at.x == to.x && at.y == to.y) break;
    // Taken once before either update, so both tests judge the same error; when both hold, the
    // step is diagonal.
    int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      at.x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      at.y += step_y;
    }
  }
}

int pixel_at(const GraphicsSurface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.width || y >= surface.height) return 0;
  return surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
}

int cell_height(ScreenMode mode) {
  switch (mode) {
    case ScreenMode::cga: return cga_cell_height;
    case ScreenMode::ega: return ega_cell_height;
    case ScreenMode::text: return 0;
  }
  // Reached only by a value that is none of the enumerators.
  return 0;
}
