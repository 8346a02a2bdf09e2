#pragma once
// The colours a pixel value shows: CGA black and white, EGA the standard 16-colour PC palette.
#include <cstdint>

#include "gfx/surface.h"

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// The colour seen for a pixel value of the surface's mode (value 0 shows the background colour).
RgbColour shown_colour(const GraphicsSurface& surface, int pixel_value);
