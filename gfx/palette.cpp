#include "gfx/palette.h"

#include <array>

namespace {

constexpr RgbColour black{0, 0, 0};
constexpr RgbColour white{0xFF, 0xFF, 0xFF};

// The standard 16 PC colours, by pixel value.
constexpr std::array<RgbColour, 16> standard_colours{{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

constexpr std::uint8_t strong_part = 0xAA;  // the primary bit of an EGA colour code
constexpr std::uint8_t weak_part = 0x55;    // the secondary bit

// One channel of an EGA colour code 0-63 (bits: blue, green, red, then their secondary bits).
std::uint8_t ega_channel(int code, int primary_bit) {
  bool strong = (code >> primary_bit) & 1;
  bool weak = (code >> (primary_bit + 3)) & 1;
  return static_cast<std::uint8_t>((strong ? strong_part : 0) + (weak ? weak_part : 0));
}

RgbColour ega_code_colour(int code) {
  return {ega_channel(code, 2), ega_channel(code, 1), ega_channel(code, 0)};
}

}  // namespace

RgbColour shown_colour(const GraphicsSurface& surface, int pixel_value) {
  switch (surface.mode) {
    case ScreenMode::cga: return pixel_value == 0 ? black : white;
    case ScreenMode::ega:
      if (pixel_value == 0) return ega_code_colour(surface.background);
      return standard_colours[static_cast<std::size_t>(pixel_value) % standard_colours.size()];
    case ScreenMode::text: return black;
  }
  return black;
}
