/*
 * Sizes the screen for a terminal's cell grid and encodes it as sixel or kitty text.
 * terminal_image_rect() gives the size and sixel_fits() tells whether a sixel of that size can be
 * used; the two text functions then scale the surface to RGB, reduce it to a palette with
 * indexed_image() and pass the result to the encoder. Nothing is kept between calls.
 */
#include "console/terminal_image.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/image_protocols.h"

namespace {

constexpr int sixel_band_pixels = 6;      // a sixel row is six pixels tall
constexpr int most_palette_colours = 256; // one byte a pixel

using PackedColour = std::uint32_t;  // 0xRRGGBB

PackedColour packed_at(const RgbImage& image, std::size_t pixel) {
  const std::uint8_t* rgb = &image.rgb[pixel * 3];
  return PackedColour{rgb[0]} << 16 | PackedColour{rgb[1]} << 8 | rgb[2];
}

RgbColour unpacked(PackedColour colour) {
  return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
          static_cast<std::uint8_t>(colour)};
}

// Sum of the squared differences of red, green and blue. No root is taken because the results are
// just compared; the largest, 3 * 255 * 255 = 195075, fits a long.
long colour_distance(PackedColour one, PackedColour other) {
  long sum = 0;
  for (int shift : {16, 8, 0}) {
    const long d = static_cast<long>((one >> shift) & 0xFF) - static_cast<long>((other >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The palette must hold 1 to 256 entries for the index to fit a byte. On a tie the earlier entry
// stays, which is the commoner colour in the palette indexed_image() builds.
std::uint8_t nearest_entry(PackedColour colour, const std::vector<PackedColour>& palette) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < palette.size(); ++i)
    if (colour_distance(colour, palette[i]) < colour_distance(colour, palette[best])) best = i;
  return static_cast<std::uint8_t>(best);
}

// cells times cell_pixels, within the limit (when above 0) and largest_terminal_image; 0 when
// either count is not positive.
int pixels_within(int cells, int cell_pixels, int limit) {
  if (cells <= 0 || cell_pixels <= 0) return 0;
  // Multiplied as long long, so that a huge reported grid is cut to the limit instead of
  // overflowing an int.
  long long pixels = std::min<long long>(static_cast<long long>(cells) * cell_pixels,
                                         largest_terminal_image);
  if (limit > 0) pixels = std::min<long long>(pixels, limit);
  return static_cast<int>(pixels);
}

PaletteImage scaled_surface(const GraphicsSurface& surface, int width, int height,
                            int most_colours) {
  return indexed_image(scale_surface(surface, width, height), most_colours);
}

}  // namespace

ImageRect terminal_image_rect(const TerminalGrid& grid, ImageLimit limit) {
  int width = pixels_within(grid.columns, grid.cell_width, limit.width);
  int height = pixels_within(grid.rows - 1, grid.cell_height, limit.height);
  // With 24 rows of 16 pixels, 23 * 16 = 368 is cut to 366, which is 61 whole sixel bands.
  height -= height % sixel_band_pixels;
  if (width <= 0 || height <= 0) return {};
  ImageRect rect;
  if (width >= screen_width_shown) {
    const int scale = whole_scale_in(width, height);
    rect.width = screen_width_shown * scale;
    // Both candidates are multiples of six, so the smaller one is too: at scale 1 with 366 pixels
    // of height the image is 640 by 366.
    rect.height = std::min(height, screen_height_shown * scale);
  } else {
    rect = screen_rect_in(width, height);
    // Fitting the screen to 4:3 can give a height that is no longer a multiple of six, so it is
    // cut again.
    rect.height -= rect.height % sixel_band_pixels;
  }
  // Any offset from the fitting is dropped: the image starts at the terminal's top left corner.
  rect.x = 0;
  rect.y = 0;
  return rect;
}

bool sixel_fits(const ImageRect& rect, ImageLimit limit) {
  // Width and height are filled in separately, so a terminal that reports 800 by 0 is taken as 800
  // by 1000.
  const ImageLimit known{limit.width > 0 ? limit.width : unreported_sixel_limit.width,
                         limit.height > 0 ? limit.height : unreported_sixel_limit.height};
  return rect.width <= known.width && rect.height <= known.height &&
         sixel_encoder_available();
}

PaletteImage indexed_image(const RgbImage& image, int most_colours) {
  PaletteImage indexed{image.width, image.height, {}, {}};
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  if (pixels == 0) return indexed;
  // Each colour numbered as it is first seen, and counted; runs of one colour at once.
  std::unordered_map<PackedColour, std::uint32_t> number_of;
  // colours and counts run in parallel, indexed by the number a colour got when first seen;
  // numbers holds that number for each pixel until the palette order is known.
  std::vector<PackedColour> colours;
  std::vector<std::size_t> counts;
  std::vector<std::uint32_t> numbers(pixels);
  for (std::size_t at = 0; at < pixels;) {
    const PackedColour colour = packed_at(image, at);
    // A colour already known keeps its number; a new one gets the current length of colours, the
    // index it is pushed to just below.
    const auto [entry, added] = number_of.try_emplace(colour, static_cast<std::uint32_t>(colours.size()));
    if (added) {
      colours.push_back(colour);
      counts.push_back(0);
    }
    // Finding the end of the run first means one map lookup for the whole run instead of one a
    // pixel.
    std::size_t end = at + 1;
    while (end < pixels && packed_at(image, end) == colour) ++end;
    std::fill(numbers.begin() + static_cast<std::ptrdiff_t>(at), numbers.begin() + static_cast<std::ptrdiff_t>(end),
              entry->second);
    counts[entry->second] += end - at;
    at = end;
  }
  // The commonest colours make the palette, the commonest first; the rest take the nearest.
  std::vector<std::uint32_t> by_count(colours.size());
  for (std::uint32_t i = 0; i < by_count.size(); ++i) by_count[i] = i;
  // Equal counts are ordered by the colour value, so the palette does not depend on where in the
  // image a colour first appears.
  std::sort(by_count.begin(), by_count.end(), [&](std::uint32_t one, std::uint32_t other) {
    return counts[one] != counts[other] ? counts[one] > counts[other] : colours[one] < colours[other];
  });
  // A request of 0 or less still keeps one colour, and one above 256 is cut so that a rank fits a
  // byte.
  const std::size_t kept = std::min<std::size_t>(
      colours.size(), static_cast<std::size_t>(std::clamp(most_colours, 1, most_palette_colours)));
  std::vector<PackedColour> palette;
  std::vector<std::uint8_t> entry_of(colours.size());
  // The kept ranks come first, so the palette is complete before nearest_entry() is asked. With
  // counts 50, 30 and 5 and two colours allowed, the first two become entries 0 and 1 and the
  // third takes the nearer of them.
  for (std::size_t rank = 0; rank < by_count.size(); ++rank) {
    const std::uint32_t number = by_count[rank];
    if (rank < kept) palette.push_back(colours[number]);
    entry_of[number] = rank < kept ? static_cast<std::uint8_t>(rank) : nearest_entry(colours[number], palette);
  }
  indexed.indices.resize(pixels);
  for (std::size_t at = 0; at < pixels; ++at) indexed.indices[at] = entry_of[numbers[at]];
  for (PackedColour colour : palette) indexed.palette.push_back(unpacked(colour));
  return indexed;
}

std::string sixel_image_text(const GraphicsSurface& surface, int width, int height,
                             int colour_registers) {
  // Checked before the scaling, which would be wasted work without the encoder.
  if (!sixel_encoder_available()) return {};
  return sixel_text_of(scaled_surface(surface, width, height, colour_registers));
}

std::string indexed_png_bytes(const PaletteImage& image) {
  return palette_png_bytes(image);
}

std::string kitty_image_text(const GraphicsSurface& surface, int width, int height,
                             int image_id) {
  return kitty_text_of(
      indexed_png_bytes(scaled_surface(surface, width, height, most_palette_colours)), image_id);
}

// A report of 16 gives 16, 1024 gives 256, and 0 or less counts as no report.
int sixel_colour_registers(const TerminalAbilities& abilities) {
  constexpr int unreported_registers = 256;  // when the terminal does not say
  constexpr int most_registers = 256;        // the most an image of one byte a pixel uses
  if (abilities.colour_registers <= 0) return unreported_registers;
  return std::min(abilities.colour_registers, most_registers);
}
