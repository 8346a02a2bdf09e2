#pragma once
// Pixel checks for the chart's tests: the digits of the chart's stroke font as they light the
// screen, and the lit pixels of a region.
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gfx/surface.h"

using PixelSet = std::set<std::pair<int, int>>;

// The ten digits, rows from 5 pixels above the start point down to its row; each row shows the
// pixels from 3 left of the start to 1 right of it.
inline const std::array<std::string, 6>& digit_rows(int digit) {
  static const std::array<std::array<std::string, 6>, 10> rows = {{
      {"..##.", ".#..#", ".#..#", ".#..#", ".#..#", "..##."},  // 0
      {"...#.", "..##.", ".#.#.", "...#.", "...#.", "...#."},  // 1
      {".##..", "#..#.", "...#.", "###..", "#....", "#####"},  // 2
      {"..##.", ".#..#", "...#.", "....#", ".#..#", "..##."},  // 3
      {"...#.", "..##.", ".#.#.", ".####", "...#.", "...#."},  // 4
      {".####", ".#...", ".###.", "....#", ".#..#", "..##."},  // 5
      {"..##.", ".#..#", ".###.", ".#..#", ".#..#", "..##."},  // 6
      {".####", "....#", "....#", "...#.", "..#..", ".#..."},  // 7
      {"..##.", ".#..#", "..##.", ".#..#", ".#..#", "..##."},  // 8
      {"..##.", ".#..#", ".#..#", "..###", "....#", "...#."},  // 9
  }};
  return rows[digit];
}

// Adds the pixels a digit lights when started at (x, y).
inline void add_digit(PixelSet& pixels, int digit, int x, int y) {
  const auto& rows = digit_rows(digit);
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 5; ++column)
      if (rows[row][column] == '#') pixels.insert({x - 3 + column, y - 5 + row});
}

// The lit pixels (any value but 0) of the region from (x1, y1) to (x2, y2), both included.
inline PixelSet lit_pixels(const GraphicsSurface& surface, int x1, int y1, int x2, int y2) {
  PixelSet pixels;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (pixel_at(surface, x, y) != 0) pixels.insert({x, y});
  return pixels;
}

// Keeps the pixels of the region from (x1, y1) to (x2, y2) that lie on the screen.
inline PixelSet within(const PixelSet& pixels, const GraphicsSurface& surface, int x1, int y1,
                       int x2, int y2) {
  PixelSet kept;
  for (const auto& [x, y] : pixels)
    if (x >= x1 && x <= x2 && y >= y1 && y <= y2 && x >= 0 && y >= 0 && x < surface.width &&
        y < surface.height)
      kept.insert({x, y});
  return kept;
}
