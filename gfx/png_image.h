#pragma once
// A surface as a PNG image: one image pixel per surface pixel, in the colours it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/surface.h"

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, three bytes a pixel
};

RgbImage surface_image(const GraphicsSurface& surface);
// Writes the image; fails with the system's message for the file ("Path not found", ...).
void write_png(const RgbImage& image, const std::string& path);
RgbImage read_png(const std::string& path);
