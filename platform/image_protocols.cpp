/*
 * Turns images into the escape text that terminals draw. A palette image becomes sixel through
 * libsixel, if its functions could be had, and PNG bytes become kitty graphics commands carrying
 * base64. A kitty image is removed later by the id it was sent with.
 */
#include "platform/image_protocols.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/system_libraries.h"

namespace {

constexpr std::size_t kitty_piece = 4096;  // base64 characters per graphics command

// libsixel calls this with each piece of output; the last argument is the string given to
// output_new. Returning the size reports the piece as written.
int append_sixel_text(char* data, int size, void* text) {
  static_cast<std::string*>(text)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

bool sixel_encoder_available() { return libsixel().functions.has_value(); }

std::string sixel_text_of(const PaletteImage& image) {
  const std::optional<LibSixel>& sixel = libsixel().functions;
  if (!sixel) return {};
  // libsixel wants a palette of at least two colours.
  std::vector<unsigned char> palette;
  for (const RgbColour& colour : image.palette)
    palette.insert(palette.end(), {colour.red, colour.green, colour.blue});
  // A palette of one colour is filled up with black: its 3 bytes grow to 6.
  const int colours = std::max<int>(2, static_cast<int>(image.palette.size()));
  palette.resize(static_cast<std::size_t>(colours) * 3);
  // A copy, because the encoder takes a pointer to bytes that are not const.
  std::vector<unsigned char> indices(image.indices.begin(), image.indices.end());
  std::string text;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel->output_new.call(&output, append_sixel_text, &text, nullptr)))
    return {};
  // The output already exists here, so it has to be released before giving up.
  if (SIXEL_FAILED(sixel->dither_new.call(&dither, colours, nullptr))) {
    sixel->output_unref.call(output);
    return {};
  }
  sixel->output_set_8bit_availability.call(output, 0);  // ESC P ... ESC \, not C1 controls
  sixel->output_set_palette_type.call(output, SIXEL_PALETTETYPE_RGB);
  sixel->dither_set_palette.call(dither, palette.data());
  sixel->dither_set_pixelformat.call(dither, SIXEL_PIXELFORMAT_PAL8);
  // The status is kept until both objects are released, so a failed encoding frees them too.
  const SIXELSTATUS status =
      sixel->encode.call(indices.data(), image.width, image.height, 8, dither, output);
  sixel->dither_unref.call(dither);
  sixel->output_unref.call(output);
  return SIXEL_FAILED(status) ? std::string{} : text;
}

std::string base64_of(std::string_view bytes) {
  static constexpr char digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Four characters for each group of three bytes begun: 4 bytes need 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    unsigned group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // A group of count bytes yields count + 1 digits, then padding: the single byte M gives TQ==.
    for (std::size_t k = 0; k < 4; ++k)
      text += k <= count ? digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return text;
}

std::string kitty_text_of(std::string_view png_bytes, int image_id) {
  const std::string data = base64_of(png_bytes);
  std::string text;
  // Only the first command carries the image's keys, and m=1 announces that more follows. 10000
  // characters go out as 4096, 4096 and 1808. Empty data still makes one command.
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
