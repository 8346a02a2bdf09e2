#pragma once
// The pixels a drawing lit, as a set of points, for comparing renders pixel by pixel.
#include <set>
#include <utility>

#include "gfx/surface.h"

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

// Every pixel of the surface whose value is not 0.
inline PixelSet lit_pixels(const GraphicsSurface& surface) {
  PixelSet lit;
  for (std::size_t at = 0; at < surface.pixels.size(); ++at)
    if (surface.pixels[at] != 0)
      lit.insert({static_cast<int>(at % surface.width), static_cast<int>(at / surface.width)});
  return lit;
}

// The points at the offsets from a centre.
inline PixelSet shifted(const PixelSet& offsets, int x, int y) {
  PixelSet points;
  for (auto [dx, dy] : offsets) points.insert({x + dx, y + dy});
  return points;
}

inline GraphicsSurface surface_in(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  return surface;
}
