#pragma once
// Where the screen's pixels come out in a scaled picture of it: the screen pixel each image
// pixel shows most of, and the image rows each screen row gets, as seen in the picture itself
// (each image row matched to the screen row it looks most like; screen rows that look alike
// side by side, such as a glyph's upright strokes, count as one band).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/screen_scaling.h"
#include "gfx/png_image.h"

// The screen pixel with the largest share of each image pixel (the first of equal ones).
inline std::vector<int> likest_sources(const AxisScaling& scaling) {
  std::vector<int> sources;
  for (std::size_t i = 0; i + 1 < scaling.first.size(); ++i) {
    const auto begin = scaling.shares.begin() + scaling.first[i];
    const auto end = scaling.shares.begin() + scaling.first[i + 1];
    sources.push_back(std::max_element(begin, end, [](const SourceShare& a, const SourceShare& b) {
                        return a.weight < b.weight;
                      })->source);
  }
  return sources;
}

struct RowBand {
  int first_row = 0;      // screen row
  int rows = 0;           // screen rows alike from first_row on
  int image_rows = 0;     // image rows that look most like the band
  double expected = 0;    // rows times the scale down
};

namespace glyph_rows_detail {

inline long row_difference(const RgbImage& one, int one_row, const RgbImage& other, int other_row,
                           int first_column, int end_column) {
  long sum = 0;
  for (int x = first_column; x < end_column; ++x)
    for (int c = 0; c < 3; ++c) {
      const long d = static_cast<long>(one.rgb[(static_cast<std::size_t>(one_row) * one.width + x) * 3 + c]) -
                     other.rgb[(static_cast<std::size_t>(other_row) * other.width + x) * 3 + c];
      sum += d * d;
    }
  return sum;
}

}  // namespace glyph_rows_detail

// The bands of the screen rows [first_row, end_row) in shown, a picture of the screen scaled to
// shown.width by shown.height. across is the screen scaled across only (shown.width by the
// screen's rows); only the columns [first_column, end_column) are compared.
inline std::vector<RowBand> row_bands(const RgbImage& shown, const RgbImage& across, int first_row,
                                      int end_row, int first_column, int end_column) {
  using glyph_rows_detail::row_difference;
  const int screen_rows = across.height;
  const double scale = static_cast<double>(shown.height) / screen_rows;
  // The bands of alike rows, from one row above to one row below the range.
  const int from = std::max(0, first_row - 1), to = std::min(screen_rows, end_row + 1);
  std::vector<RowBand> bands;
  std::vector<int> band_of(static_cast<std::size_t>(screen_rows), -1);
  for (int row = from; row < to; ++row) {
    if (bands.empty() || row_difference(across, row, across, row - 1, first_column, end_column) != 0)
      bands.push_back({row, 0, 0, 0});
    ++bands.back().rows;
    band_of[static_cast<std::size_t>(row)] = static_cast<int>(bands.size()) - 1;
  }
  // Each image row goes to the likest of the rows about where it shows.
  for (int y = 0; y < shown.height; ++y) {
    const int centre = static_cast<int>((y + 0.5) / scale);
    if (centre < from || centre >= to) continue;
    int best = -1;
    long best_difference = 0;
    for (int row = std::max(from, centre - 1); row <= std::min(to - 1, centre + 1); ++row) {
      const long difference = row_difference(shown, y, across, row, first_column, end_column);
      if (best < 0 || difference < best_difference || (difference == best_difference && row == centre)) {
        best = row;
        best_difference = difference;
      }
    }
    ++bands[static_cast<std::size_t>(band_of[static_cast<std::size_t>(best)])].image_rows;
  }
  // Only the bands wholly inside the range are measured.
  std::vector<RowBand> inside;
  for (RowBand band : bands)
    if (band.first_row >= first_row && band.first_row + band.rows <= end_row) {
      band.expected = band.rows * scale;
      inside.push_back(band);
    }
  return inside;
}

// The bands whose image rows differ from their share by more than one; empty when all keep it.
inline std::string uneven_bands(const std::vector<RowBand>& bands) {
  std::string uneven;
  for (const RowBand& band : bands)
    if (std::abs(band.image_rows - band.expected) > 1.0)
      uneven += "rows " + std::to_string(band.first_row) + "+" + std::to_string(band.rows) +
                ": " + std::to_string(band.image_rows) + " image rows for " +
                std::to_string(band.expected) + "\n";
  return uneven;
}
