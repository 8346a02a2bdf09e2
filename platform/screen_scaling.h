#pragma once
// How the 640-pixel-wide screen is shown on square pixels: the whole screen at 4:3, as the
// monitor of its day showed it, scaled by nearest neighbour so that no pixel is blurred.
// The window and the terminal images both follow this rule.
#include <cstdint>
#include <vector>

#include "gfx/png_image.h"
#include "gfx/surface.h"

struct ImageRect {
  int x = 0;  // pixels from the left of the area
  int y = 0;  // pixels from the top of the area
  int width = 0;
  int height = 0;
};

// The largest 4:3 rectangle centred in an area of area_width by area_height square pixels;
// what is left on either side is the letterbox.
ImageRect screen_rect_in(int area_width, int area_height);
// For each of shown_size positions, the position 0 to source_size - 1 it shows: the source
// pixel under the centre of the shown pixel. Every source pixel is shown at least once when
// shown_size >= source_size.
std::vector<int> nearest_sources(int source_size, int shown_size);
// The image scaled to width by height pixels by nearest neighbour.
RgbImage scale_image(const RgbImage& image, int width, int height);
// The surface's pixel values scaled to width by height by nearest neighbour, row-major.
std::vector<std::uint8_t> scale_pixel_values(const GraphicsSurface& surface, int width,
                                             int height);
