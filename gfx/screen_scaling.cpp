#include "gfx/screen_scaling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "gfx/palette.h"

namespace {

// A 4:3 monitor shows the 640 pixels of a row across its width and the rows of the mode
// across three quarters of that.
constexpr int monitor_width_units = 4;
constexpr int monitor_height_units = 3;
constexpr int bytes_per_pixel = 3;
constexpr int pixel_values = 16;  // a surface's pixel values 0-15

using ScaledRows = std::vector<std::uint16_t>;  // rows scaled across, channels in share_whole parts

// One screen row (three bytes a pixel) scaled across into out: each channel in share_whole
// parts, at most 255 * share_whole.
void scale_row_across(const std::uint8_t* in, const AxisScaling& across, std::uint16_t* out) {
  const int width = static_cast<int>(across.first.size()) - 1;
  for (int x = 0; x < width; ++x)
    for (int c = 0; c < bytes_per_pixel; ++c) {
      unsigned sum = 0;
      for (int k = across.first[x]; k < across.first[x + 1]; ++k) {
        const SourceShare& share = across.shares[k];
        sum += static_cast<unsigned>(share.weight) * in[share.source * bytes_per_pixel + c];
      }
      out[x * bytes_per_pixel + c] = static_cast<std::uint16_t>(sum);
    }
}

// The rows scaled across taken down to height rows: the image.
RgbImage scale_rows_down(const ScaledRows& rows, int source_height, int width, int height) {
  RgbImage scaled{width, height, {}};
  const std::size_t row_values = static_cast<std::size_t>(width) * bytes_per_pixel;
  scaled.rgb.resize(row_values * height);
  const AxisScaling down = axis_scaling(source_height, height);
  constexpr unsigned whole_squared = share_whole * share_whole;
  std::vector<unsigned> sums(row_values);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = scaled.rgb.data() + y * row_values;
    const int first = down.first[y], last = down.first[y + 1];
    const bool unmixed_again = y > 0 && last - first == 1 && down.first[y - 1] == first - 1 &&
                               down.shares[first - 1].source == down.shares[first].source;
    if (unmixed_again) {
      std::memcpy(out, out - row_values, row_values);  // the same screen row once more
      continue;
    }
    std::fill(sums.begin(), sums.end(), whole_squared / 2);
    for (int k = first; k < last; ++k) {
      const unsigned weight = static_cast<unsigned>(down.shares[k].weight);
      const std::uint16_t* in = rows.data() + static_cast<std::size_t>(down.shares[k].source) * row_values;
      for (std::size_t v = 0; v < row_values; ++v) sums[v] += weight * in[v];
    }
    for (std::size_t v = 0; v < row_values; ++v)
      out[v] = static_cast<std::uint8_t>(sums[v] / whole_squared);
  }
  return scaled;
}

}  // namespace

ImageRect screen_rect_in(int area_width, int area_height) {
  if (area_width <= 0 || area_height <= 0) return {};
  ImageRect rect;
  rect.width = std::min(area_width, area_height * monitor_width_units / monitor_height_units);
  rect.height = std::min(area_height, (rect.width * monitor_height_units + 2) /
                                          monitor_width_units);  // nearest whole pixel
  rect.x = (area_width - rect.width) / 2;
  rect.y = (area_height - rect.height) / 2;
  return rect;
}

int whole_scale_in(int area_width, int area_height) {
  return std::max(1, std::min(area_width / screen_width_shown, area_height / screen_height_shown));
}

AxisScaling axis_scaling(int source_size, int shown_size) {
  AxisScaling scaling;
  scaling.first.push_back(0);
  if (source_size <= 0 || shown_size <= 0) return scaling;
  // The axis repeated `repeat` times is `repeated` pixels long. In units of 1/shown_size of a
  // repeated pixel, image pixel i covers [i * repeated, (i + 1) * repeated) and screen pixel s
  // covers [s * source_span, (s + 1) * source_span).
  const long long repeat = std::max(1, shown_size / source_size);
  const long long repeated = repeat * source_size;
  const long long source_span = repeat * shown_size;
  for (long long i = 0; i < shown_size; ++i) {
    const long long start = i * repeated, end = start + repeated;
    int given = 0;  // share_whole parts handed out so far, rounded from the covered length
    for (long long s = start / source_span; s * source_span < end; ++s) {
      const long long covered = std::min(end, (s + 1) * source_span) - start;
      const int upto = static_cast<int>((covered * share_whole + repeated / 2) / repeated);
      if (upto > given) scaling.shares.push_back({static_cast<int>(s), upto - given});
      given = upto;
    }
    scaling.first.push_back(static_cast<int>(scaling.shares.size()));
  }
  return scaling;
}

PixelAspect shown_pixel_aspect(const GraphicsSurface& surface) {
  if (surface.width <= 0 || surface.height <= 0) return {};
  // Pixels per unit across : down = width / 4 : height / 3 of the monitor's units.
  const unsigned across = static_cast<unsigned>(surface.width) * monitor_height_units;
  const unsigned down = static_cast<unsigned>(surface.height) * monitor_width_units;
  const unsigned common = std::gcd(across, down);
  return {across / common, down / common};
}

RgbImage scale_image(const RgbImage& image, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  if (image.width <= 0 || image.height <= 0)
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * bytes_per_pixel)};
  const AxisScaling across = axis_scaling(image.width, width);
  const std::size_t row_values = static_cast<std::size_t>(width) * bytes_per_pixel;
  ScaledRows rows(row_values * image.height);
  for (int y = 0; y < image.height; ++y)
    scale_row_across(image.rgb.data() + static_cast<std::size_t>(y) * image.width * bytes_per_pixel,
                     across, rows.data() + y * row_values);
  return scale_rows_down(rows, image.height, width, height);
}

RgbImage scale_surface(const GraphicsSurface& surface, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  if (surface.width <= 0 || surface.height <= 0)
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * bytes_per_pixel)};
  std::array<RgbColour, pixel_values> colours;
  for (int value = 0; value < pixel_values; ++value) colours[value] = shown_colour(surface, value);
  const AxisScaling across = axis_scaling(surface.width, width);
  const std::size_t row_values = static_cast<std::size_t>(width) * bytes_per_pixel;
  ScaledRows rows(row_values * surface.height);
  std::vector<std::uint8_t> row_colours(static_cast<std::size_t>(surface.width) * bytes_per_pixel);
  for (int y = 0; y < surface.height; ++y) {
    const std::uint8_t* values = surface.pixels.data() + static_cast<std::size_t>(y) * surface.width;
    for (int x = 0; x < surface.width; ++x) {
      const RgbColour& colour = colours[values[x] % pixel_values];
      row_colours[x * 3] = colour.red;
      row_colours[x * 3 + 1] = colour.green;
      row_colours[x * 3 + 2] = colour.blue;
    }
    scale_row_across(row_colours.data(), across, rows.data() + y * row_values);
  }
  return scale_rows_down(rows, surface.height, width, height);
}
