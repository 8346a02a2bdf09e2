#pragma once
// The screen as a pixel grid of colour numbers, in the text, CGA or EGA mode, with its cursors
// and colours. Every drawing operation works on a GraphicsSurface and nothing else.
#include <cstdint>
#include <vector>

enum class ScreenMode { text, cga, ega };

constexpr int text_rows = 25;     // rows of the character grid, in every mode
constexpr int text_columns = 80;  // columns of the character grid, in every mode

struct PixelPoint {
  int x = 0;  // pixels, 16-bit signed range, may be off the screen
  int y = 0;
};

struct GraphicsSurface {
  ScreenMode mode = ScreenMode::text;
  int width = 0;                     // 640 in a graphics mode, 0 in text mode
  int height = 0;                    // 200 (CGA) or 350 (EGA), 0 in text mode
  std::vector<std::uint8_t> pixels;  // row-major pixel values: 0-1 (CGA), 0-15 (EGA)
  PixelPoint cursor;                 // graphics cursor: the last point referenced
  int foreground = 0;                // pixel value of points, lines, ellipses and text
  int background = 0;                // colour shown for pixel value 0 (0 to 63)
  int drawing_colour = 0;            // pixel value the last drawing operation used
  int text_row = 1;                  // 1 to 25
  int text_column = 1;               // 1 to 80
};

enum class PointColour { foreground, background };

// Every drawing operation below fails with "Illegal function call" in text mode, and with
// "Overflow" when a position, after rounding to the nearest pixel (halves to even), does not
// fit 16 bits. What falls off the screen is not drawn.

// Switching into another mode blanks the screen and resets cursors and colours; the same mode
// changes nothing.
void set_screen_mode(GraphicsSurface& surface, ScreenMode mode);
// The graphics part of clearing the screen: pixels 0, cursors home/centre, drawing colour reset.
// In text mode only the text cursor goes home.
void clear_graphics_screen(GraphicsSurface& surface);
// EGA only: foreground 0-15, background 0-63; "Illegal function call" otherwise.
void set_colours(GraphicsSurface& surface, float foreground, float background);
// Lights (x, y) in the colour and moves the graphics cursor there; sets the drawing colour.
void plot_point(GraphicsSurface& surface, float x, float y, PointColour colour);
// The same at the graphics cursor plus the offset, each part rounded to a whole pixel.
void plot_point_relative(GraphicsSurface& surface, float dx, float dy, PointColour colour);
// A solid line in the foreground colour, both ends included, clipped; cursor at the second point.
void draw_line(GraphicsSurface& surface, float x1, float y1, float x2, float y2);
// The outline of an ellipse in the foreground colour; cursor at the centre. The radius is the
// horizontal one for an aspect ratio up to 1 (vertical distances times the aspect), the vertical
// one above 1 (horizontal distances divided by it). A negative radius or aspect ratio fails
// with "Illegal function call".
void draw_ellipse(GraphicsSurface& surface, float xc, float yc, float radius, float aspect);
// Row 1-25, column 1-80; "Illegal function call" otherwise.
void set_text_cursor(GraphicsSurface& surface, float row, float column);

// Building blocks shared with the move strings and the cell text.

// The whole pixel for a number coordinate: nearest, halves to even; "Overflow" outside 16 bits.
int whole_pixel(double value, const char* where);
// Fails with "Illegal function call" unless the surface is in a graphics mode.
void require_graphics_mode(const GraphicsSurface& surface, const char* where);
// The pixel value a colour number gives: CGA 0 for 0 and 1 otherwise, EGA at most 15.
// Negative colour numbers are the caller's to refuse.
int pixel_value_for_colour(const GraphicsSurface& surface, long colour_number);
// Sets the pixel when (x, y) lies on the screen; nothing otherwise.
void light_pixel(GraphicsSurface& surface, int x, int y, int pixel_value);
// Lights every on-screen pixel of the line from one point to the other, both ends included
// (integer Bresenham steps); leaves cursors and colours alone.
void light_line(GraphicsSurface& surface, PixelPoint from, PixelPoint to, int pixel_value);

// Pixel value at (x, y); 0 off the screen.
int pixel_at(const GraphicsSurface& surface, int x, int y);
// Height of a character cell in pixels: 8 (CGA) or 14 (EGA); 0 in text mode.
int cell_height(ScreenMode mode);
