// The terminal images: sixel through libsixel and back, kitty pieces, their size.
#include "platform/terminal_image.h"

#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "tests/support/run_program.h"

namespace {

// Checks the images sent to a terminal by turning them back into pixels and comparing these with
// scale_image at the same size. Surfaces are drawn or filled with noise, encoded as sixel or kitty
// text, then undone by libsixel's decoder or by a small base64 decoder and read_png. The sixel
// comparison allows for rounded colours, while the kitty one must match byte for byte. Size,
// base64 and single-piece cases are checked against literal values.
GraphicsSurface chart_like_ega_surface() {
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::ega);
  for (int night = 1; night <= 10; ++night) {
    const int x = night * 60;
    set_colours(surface, 4, 0);
    draw_line(surface, x, 1, x, 300);
    set_colours(surface, 14, 0);
    draw_ellipse(surface, x, 30 + night, 3.75, 0.85);
    set_colours(surface, 1, 0);
    draw_line(surface, x, 60, x - 60, 60);
    set_colours(surface, 7, 0);
    draw_line(surface, x - 30, 122, x - 30, 1);
  }
  set_colours(surface, 2, 0);
  draw_line(surface, 0, 150, 600, 150);
  return surface;
}

// An image as libsixel hands it back: pixels run row by row, width times height of them, and pixel
// p has its colour at palette[p * 3] onwards.
struct DecodedSixel {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;   // palette indices
  std::vector<unsigned char> palette;  // three bytes a colour
};

// Takes its text by value because the decoder wants a pointer to writable bytes. A failed decode
// records a test failure and returns an empty image of size 0 by 0, so a caller's size check stops
// before any pixel is read.
DecodedSixel decode_sixel(std::string text) {
  DecodedSixel decoded;
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int colours = 0;
  const SIXELSTATUS status =
      sixel_decode_raw(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(text.size()),
                       &pixels, &decoded.width, &decoded.height, &palette, &colours, nullptr);
  EXPECT_FALSE(SIXEL_FAILED(status));
  if (SIXEL_FAILED(status)) return decoded;
  // The decoder allocates both buffers and the caller owns them, so they are copied into vectors
  // first and freed afterwards.
  decoded.pixels.assign(pixels, pixels + static_cast<std::size_t>(decoded.width) * decoded.height);
  decoded.palette.assign(palette, palette + colours * 3);
  std::free(pixels);
  std::free(palette);
  return decoded;
}

// The last text row is left out, the height is cut to a multiple of 6, and the width follows at
// 4:3. For 24 rows of 20 that is 23 * 20 = 460, then 76 * 6 = 456, then 456 * 4 / 3 = 608.
TEST(TerminalImageRect, FitsThe43ScreenIntoAllButTheLastRowInSixelBands) {
  // 80 by 24 cells of 10 by 20: 800 by 460 pixels, 456 of them whole sixel bands.
  const ImageRect standard = terminal_image_rect({80, 24, 10, 20});
  EXPECT_EQ(standard.width, 608);
  EXPECT_EQ(standard.height, 456);
  // A wide terminal: the height decides.
  const ImageRect wide = terminal_image_rect({200, 50, 8, 16});
  // 49 rows of 16 leave 784 pixels, cut to 130 bands of 6; 780 * 4 / 3 is 1040, well within the
  // 1600 across.
  EXPECT_EQ(wide.height, 780);
  EXPECT_EQ(wide.width, 1040);
  // A narrow one: the width decides.
  const ImageRect narrow = terminal_image_rect({40, 60, 9, 18});
  // 40 columns of 9 give 360, and three quarters of it is 270, already 45 whole bands.
  EXPECT_EQ(narrow.width, 360);
  EXPECT_EQ(narrow.height, 270);
  // With a single row nothing is left above the last one, so the height is 0.
  EXPECT_EQ(terminal_image_rect({80, 1, 10, 20}).height, 0);
}

TEST(SixelImageText, DecodesToTheScaledScreenInItsOwnColours) {
  const GraphicsSurface surface = chart_like_ega_surface();
  const int width = 608, height = 456;
  const std::string sixel = sixel_image_text(surface, width, height);
  ASSERT_FALSE(sixel.empty());
  // A sixel image is a device control string: ESC P opens it and ESC backslash ends it. Without
  // the end a terminal would go on taking later text as image data.
  EXPECT_EQ(sixel.substr(0, 2), "\x1bP");
  EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
  const DecodedSixel decoded = decode_sixel(sixel);
  ASSERT_EQ(decoded.width, width);
  ASSERT_EQ(decoded.height, height);
  const RgbImage expected = scale_image(surface_image(surface), width, height);
  int differing = 0;
  for (std::size_t i = 0; i < decoded.pixels.size(); ++i) {
    const std::size_t entry = decoded.pixels[i] * 3u;
    // Stops at an index beyond the palette, which would otherwise be read out of bounds just
    // below.
    ASSERT_LT(entry + 2, decoded.palette.size());
    for (int channel = 0; channel < 3; ++channel) {
      // Sixel colours are whole percentages: within 3 of the 0-255 value.
      if (std::abs(decoded.palette[entry + channel] - expected.rgb[i * 3 + channel]) > 3) {
        // The break makes this a count of pixels, not of channels: one wrong channel settles the
        // pixel.
        ++differing;
        break;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// 240 rows from 200 repeat some rows. Shown row 239 has its centre at 239.5 * 200 / 240 = 199.6,
// so it takes the drawn row 199; row 237 takes row 197, which is black.
TEST(SixelImageText, ShowsCgaWhiteOnBlack) {
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::cga);
  draw_line(surface, 0, 199, 639, 199);
  const DecodedSixel decoded = decode_sixel(sixel_image_text(surface, 320, 240));
  ASSERT_EQ(decoded.height, 240);
  // Reads the first channel alone, enough to tell white from black. The 320 is the width asked for
  // above.
  auto colour_at = [&](int x, int y) {
    return decoded.palette[decoded.pixels[static_cast<std::size_t>(y) * 320 + x] * 3u];
  };
  EXPECT_EQ(colour_at(10, 239), 255);
  EXPECT_EQ(colour_at(10, 237), 0);
}

// The sv suffix keeps the zero byte of the last example, which a plain C string would lose. Its 24
// bits split into 63, 63, 56 and 0, hence "//4A".
TEST(Base64Of, EncodesTheStandardExamples) {
  using namespace std::literals;
  const std::pair<std::string_view, std::string_view> cases[] = {
      {""sv, ""sv},         {"f"sv, "Zg=="sv},         {"fo"sv, "Zm8="sv},
      {"foo"sv, "Zm9v"sv},  {"foob"sv, "Zm9vYg=="sv},  {"fooba"sv, "Zm9vYmE="sv},
      {"foobar"sv, "Zm9vYmFy"sv}, {"\xff\xfe\x00"sv, "//4A"sv}};
  for (auto [bytes, text] : cases) EXPECT_EQ(base64_of(bytes), text);
}

// Collects six bits a digit and takes a byte off the top once eight are there. "Zg==" gives 25 and
// 32, so 25 * 64 + 32 = 1632; shifted right by 4 that is 102, "f", and the four bits left over are
// dropped. Older bits stay in group but the mask hides them.
std::string base64_decoded(const std::string& text) {
  static const std::string digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned group = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    group = group << 6 | static_cast<unsigned>(digits.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return bytes;
}

TEST(KittyImageText, SendsThePngInPiecesThatDecodeToTheScaledScreen) {
  // Noise compresses badly, so the PNG needs many pieces.
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::ega);
  // The fixed seed gives the same noise on every run.
  std::mt19937 random(7);
  for (auto& value : surface.pixels) value = static_cast<std::uint8_t>(random() % 16);
  const int width = 400, height = 300;
  const std::string text = kitty_image_text(surface, width, height, 42);

  std::vector<std::string> pieces;
  // Each piece must start exactly where the one before it ended, so stray text between pieces
  // fails the test.
  for (std::size_t at = 0; at < text.size();) {
    ASSERT_EQ(text.compare(at, 3, "\x1b_G"), 0) << at;
    const std::size_t end = text.find("\x1b\\", at);
    ASSERT_NE(end, std::string::npos);
    pieces.push_back(text.substr(at + 3, end - at - 3));
    at = end + 2;
  }
  // More than two pieces means a first, a middle and a last one, each with its own keys below.
  ASSERT_GT(pieces.size(), 2u);
  std::string payload;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    const std::size_t semicolon = piece.find(';');
    const std::string keys = piece.substr(0, semicolon);
    const std::string data = piece.substr(semicolon + 1);
    EXPECT_LE(data.size(), 4096u);
    // Whole groups of four digits let the pieces be joined, or decoded one by one, without a group
    // being split.
    EXPECT_EQ(data.size() % 4, 0u);
    // The image's keys go with the first piece only; later ones carry just m, which is 1 while
    // more follows and 0 on the last.
    if (i == 0) EXPECT_EQ(keys, "a=T,f=100,i=42,q=2,C=1,m=1");
    else EXPECT_EQ(keys, i + 1 == pieces.size() ? "m=0" : "m=1");
    payload += data;
  }
  const std::filesystem::path file = fresh_test_folder() / "kitty.png";
  write_file_bytes(file, base64_decoded(payload));
  const RgbImage back = read_png(file.string());
  EXPECT_EQ(back.width, width);
  EXPECT_EQ(back.height, height);
  EXPECT_TRUE(back.rgb == scale_image(surface_image(surface), width, height).rgb);
}

// Twelve pixels fit one piece, so the first piece is also the last and says m=0 itself.
TEST(KittyImageText, SendsASmallImageInOnePiece) {
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::cga);
  const std::string text = kitty_image_text(surface, 4, 3, 1);
  EXPECT_EQ(text.rfind("\x1b_Ga=T,f=100,i=1,q=2,C=1,m=0;", 0), 0u);
  // The search starts at 1 to pass over the opening already matched at 0.
  EXPECT_EQ(text.find("\x1b_G", 1), std::string::npos);
  EXPECT_EQ(kitty_delete_text(1), "\x1b_Ga=d,d=I,i=1,q=2\x1b\\");
}

}  // namespace
