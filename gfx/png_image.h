#pragma once
// A surface as a PNG image: one image pixel per surface pixel, in the colours it shows. The
// chart is saved in its mode's palette; the RGB form serves the window and the tests.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/surface.h"
#include "base/image_buffer.h"

// The shape of an image's pixel as a PNG's pHYs chunk gives it: pixels per unit across and
// down, no unit named, so only their ratio counts (a viewer that honours it shows the pixel
// that much taller than wide); 0 for square pixels, written with no chunk.
struct PixelAspect {
  unsigned across = 0;
  unsigned down = 0;
};

RgbImage surface_image(const GraphicsSurface& surface);
// The colours of the surface's pixel values: 2 in CGA (black, white), 16 in EGA (value 0 the
// background colour).
std::vector<RgbColour> surface_palette(const GraphicsSurface& surface);
// The surface with its pixel values as the indices into surface_palette().
PaletteImage surface_palette_image(const GraphicsSurface& surface);
// The bytes of an indexed PNG file of the image (1 bit a pixel for 2 colours, 2 bits for 4,
// 4 for 16, else 8), rows unfiltered, at zlib's level 3: for the chart both the fastest level
// and smaller than levels 1 and 2 (a 60-night EGA chart: 4.2 KB; the default level 6 makes
// 2.9 KB in 2.2 times the instructions), with a pHYs chunk when the pixel aspect is given;
// empty when libpng fails.
std::string palette_png_bytes(const PaletteImage& image, PixelAspect aspect = {});
// Writes the image (the palette image with its pixel aspect; the surface as its palette image,
// from its own pixels); fails with the system's message for the file ("Path not found", ...).
void write_png(const RgbImage& image, const std::string& path);
void write_png(const PaletteImage& image, const std::string& path, PixelAspect aspect = {});
void write_png(const GraphicsSurface& surface, const std::string& path, PixelAspect aspect = {});
// Any PNG file, in RGB.
RgbImage read_png(const std::string& path);
