/*
 * Turns a surface into the text that makes a terminal draw it, leaving the writing to the caller.
 * Both formats scale the surface to palette indexes and look up the 16 colours with shown_colour.
 * The sixel text is collected from libsixel through a callback; the kitty text goes through
 * indexed_png_bytes and base64_of and is then cut into commands. No state is kept between calls.
 */
#include "platform/terminal_image.h"

#include <sixel.h>

#include <array>
#include <vector>

#include "gfx/palette.h"
#include "gfx/png_image.h"

namespace {

constexpr int sixel_band_pixels = 6;      // a sixel row is six pixels tall
constexpr int palette_size = 16;          // pixel values 0-15
constexpr std::size_t kitty_piece = 4096; // base64 characters per graphics command

// libsixel hands over its output in chunks; text is the string given to sixel_output_new.
int append_sixel_text(char* data, int size, void* text) {
  static_cast<std::string*>(text)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

ImageRect terminal_image_rect(const TerminalGrid& grid) {
  // 80 by 24 cells of 10 by 20 pixels give 800 by 460, and the height drops by 460 % 6 = 4 to 456.
  const int width = grid.columns * grid.cell_width;
  int height = (grid.rows - 1) * grid.cell_height;
  height -= height % sixel_band_pixels;
  ImageRect rect = screen_rect_in(width, height);
  rect.x = 0;
  rect.y = 0;
  return rect;
}

std::string sixel_image_text(const GraphicsSurface& surface, int width, int height) {
  std::vector<std::uint8_t> values = scale_pixel_values(surface, width, height);
  std::array<unsigned char, palette_size * 3> palette{};
  for (int value = 0; value < palette_size; ++value) {
    const RgbColour colour = shown_colour(surface, value);
    palette[value * 3] = colour.red;
    palette[value * 3 + 1] = colour.green;
    palette[value * 3 + 2] = colour.blue;
  }
  std::string text;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, append_sixel_text, &text, nullptr)))
    return {};
  if (SIXEL_FAILED(sixel_dither_new(&dither, palette_size, nullptr))) {
    sixel_output_unref(output);
    return {};
  }
  sixel_output_set_8bit_availability(output, 0);  // ESC P ... ESC \, not C1 controls
  sixel_output_set_palette_type(output, SIXEL_PALETTETYPE_RGB);
  sixel_dither_set_palette(dither, palette.data());
  // Each byte of values is an index into the palette set above, so both must keep the same colour
  // order.
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  const SIXELSTATUS status = sixel_encode(values.data(), width, height, 8, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  // A failed encode may have appended part of an image, which is dropped.
  return SIXEL_FAILED(status) ? std::string{} : text;
}

std::string indexed_png_bytes(const GraphicsSurface& surface, int width, int height) {
  PaletteImage image{width, height, scale_pixel_values(surface, width, height), {}};
  for (int value = 0; value < palette_size; ++value) image.palette.push_back(shown_colour(surface, value));
  return palette_png_bytes(image, PngCompression::fast);
}

std::string base64_of(std::string_view bytes) {
  static constexpr char digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Every started group of three bytes takes four characters: 4 bytes need 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    unsigned group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // A group of count bytes yields count + 1 digits, the rest padding: the single byte "M" (0x4D)
    // becomes "TQ==".
    for (std::size_t k = 0; k < 4; ++k)
      text += k <= count ? digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return text;
}

std::string kitty_image_text(const GraphicsSurface& surface, int width, int height,
                             int image_id) {
  const std::string data = base64_of(indexed_png_bytes(surface, width, height));
  std::string text;
  // Empty data still makes one command. 10000 characters go out as pieces at 0, 4096 and 8192
  // marked m=1, m=1 and m=0; only the first carries the image's keys. The piece size is a multiple
  // of 4, so no base64 group is split.
  for (std::size_t at = 0; at < data.size() || at == 0; at += kitty_piece) {
    const bool last = at + kitty_piece >= data.size();
    text += "\x1b_G";
    if (at == 0) text += "a=T,f=100,i=" + std::to_string(image_id) + ",q=2,C=1,";
    text += last ? "m=0;" : "m=1;";
    text += data.substr(at, kitty_piece);
    text += "\x1b\\";
    if (last) break;
  }
  return text;
}

std::string kitty_delete_text(int image_id) {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(image_id) + ",q=2\x1b\\";
}
