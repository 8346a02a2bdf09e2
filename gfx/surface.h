#pragma once
// The screen as a pixel grid of colour numbers, in the text, CGA or EGA mode, with its cursors
// and colours. Every drawing operation works on a GraphicsSurface and nothing else.
#include <cstdint>
#include <vector>

enum class ScreenMode { text, cga, ega };

struct PixelPoint {
  int x = 0;  // pixels, 16-bit signed range, may be off the screen
  int y = 0;
};

struct GraphicsSurface {
  ScreenMode mode = ScreenMode::text;
  int width = 0;                      // 640 in a graphics mode, 0 in text mode
  int height = 0;                     // 200 (CGA) or 350 (EGA), 0 in text mode
  std::vector<std::uint8_t> pixels;   // row-major pixel values: 0-1 (CGA), 0-15 (EGA)
  PixelPoint cursor;                  // graphics cursor: the last point referenced
  int foreground = 0;                 // pixel value of points, lines, ellipses and text
  int background = 0;                 // colour shown for pixel value 0 (0 to 63)
  int drawing_colour = 0;             // pixel value the last drawing operation used
  int text_row = 1;                   // 1 to 25
  int text_column = 1;                // 1 to 80
};

enum class PointColour { foreground, background };

// Switching into another mode blanks the screen and resets cursors and colours; the same mode
// changes nothing.
void set_screen_mode(GraphicsSurface& surface, ScreenMode mode);
// The graphics part of clearing the screen: pixels 0, cursors home/centre, drawing colour reset.
void clear_graphics_screen(GraphicsSurface& surface);
// EGA only: foreground 0-15, background 0-63; "Illegal function call" otherwise.
void set_colours(GraphicsSurface& surface, float foreground, float background);
void plot_point(GraphicsSurface& surface, float x, float y, PointColour colour);
void plot_point_relative(GraphicsSurface& surface, float dx, float dy, PointColour colour);
// A solid line in the foreground colour, both ends included, clipped; cursor at the second point.
void draw_line(GraphicsSurface& surface, float x1, float y1, float x2, float y2);
// The outline of an ellipse in the foreground colour; cursor at the centre.
void draw_ellipse(GraphicsSurface& surface, float xc, float yc, float radius, float aspect);
// Row 1-25, column 1-80; "Illegal function call" otherwise.
void set_text_cursor(GraphicsSurface& surface, float row, float column);

// Pixel value at (x, y); 0 off the screen.
int pixel_at(const GraphicsSurface& surface, int x, int y);
// Height of a character cell in pixels: 8 (CGA) or 14 (EGA); 0 in text mode.
int cell_height(ScreenMode mode);
