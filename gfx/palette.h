#pragma once
// The colours a pixel value shows: CGA black and white, EGA the standard 16-colour PC palette.
#include "gfx/surface.h"
#include "base/image_buffer.h"

// The colour seen for a pixel value of the surface's mode (value 0 shows the background colour).
RgbColour shown_colour(const GraphicsSurface& surface, int pixel_value);
