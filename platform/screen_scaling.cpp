/*
 * Fits a picture into an area at 4:3 and resamples it by nearest neighbour. nearest_sources()
 * works out the source position for each shown position along one axis; scale_grid() calls it once
 * for columns and once for rows, then copies whole cells. Three-byte RGB pixels and one-byte
 * surface values therefore share one path. Nothing is kept between calls.
 */
#include "platform/screen_scaling.h"

#include <algorithm>
#include <cstring>

namespace {

// A 4:3 monitor shows the 640 pixels of a row across its width and the rows of the mode
// across three quarters of that.
constexpr int monitor_width_units = 4;
constexpr int monitor_height_units = 3;

// Scales any row-major grid of cells of bytes_per_cell bytes by nearest neighbour.
std::vector<std::uint8_t> scale_grid(const std::uint8_t* source, int source_width,
                                     int source_height, int bytes_per_cell, int width,
                                     int height) {
  // Neither width nor height may be negative. The bytes start as zero, so an empty source gives a
  // zeroed grid of the size asked for.
  std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width) * height * bytes_per_cell);
  if (source_width <= 0 || source_height <= 0) return scaled;
  const std::vector<int> columns = nearest_sources(source_width, width);
  const std::vector<int> rows = nearest_sources(source_height, height);
  const std::size_t row_bytes = static_cast<std::size_t>(width) * bytes_per_cell;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = scaled.data() + y * row_bytes;
    // Source rows never go backwards, so repeats are always adjacent and the row just written can
    // be copied whole.
    if (y > 0 && rows[y] == rows[y - 1]) {
      std::memcpy(out, out - row_bytes, row_bytes);  // the same source row again
      continue;
    }
    const std::uint8_t* in =
        source + static_cast<std::size_t>(rows[y]) * source_width * bytes_per_cell;
    for (int x = 0; x < width; ++x)
      std::memcpy(out + x * bytes_per_cell, in + columns[x] * bytes_per_cell, bytes_per_cell);
  }
  return scaled;
}

}  // namespace

ImageRect screen_rect_in(int area_width, int area_height) {
  if (area_width <= 0 || area_height <= 0) return {};
  ImageRect rect;
  // The tighter side decides: 1000 by 600 gives 800 by 600 at x 100, while 1001 by 900 gives 1001
  // by 751 at y 74.
  rect.width = std::min(area_width, area_height * monitor_width_units / monitor_height_units);
  rect.height = std::min(area_height, (rect.width * monitor_height_units + 2) /
                                          monitor_width_units);  // nearest whole pixel
  rect.x = (area_width - rect.width) / 2;
  rect.y = (area_height - rect.height) / 2;
  return rect;
}

std::vector<int> nearest_sources(int source_size, int shown_size) {
  std::vector<int> sources(std::max(shown_size, 0));
  // The centre (i + 1/2) * source / shown is doubled to stay in whole numbers; 3 shown as 5 gives
  // 0, 0, 1, 2, 2. The long long keeps the product from overflowing int.
  for (int i = 0; i < shown_size; ++i)
    sources[i] = static_cast<int>((2LL * i + 1) * source_size / (2LL * shown_size));
  return sources;
}

RgbImage scale_image(const RgbImage& image, int width, int height) {
  constexpr int bytes_per_pixel = 3;
  RgbImage scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.rgb = scale_grid(image.rgb.data(), image.width, image.height, bytes_per_pixel, width,
                          height);
  return scaled;
}

std::vector<std::uint8_t> scale_pixel_values(const GraphicsSurface& surface, int width,
                                             int height) {
  return scale_grid(surface.pixels.data(), surface.width, surface.height, 1, width, height);
}
