#pragma once
// Plain pictures as the window and the terminal's image protocols take them: rows of RGB or
// of palette indices, drawn by whoever shows them.
#include <cstdint>
#include <vector>

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, three bytes a pixel
};

// A picture in palette colours: each pixel is the index of its colour in the palette.
struct PaletteImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // row-major, one byte a pixel, each below palette.size()
  std::vector<RgbColour> palette;     // 1 to 256 colours
};
