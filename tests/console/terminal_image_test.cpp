// The terminal images: sixel through libsixel and back, kitty pieces, their size.
#include "console/terminal_image.h"

#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "gfx/palette.h"
#include "platform/image_protocols.h"
#include "tests/support/run_program.h"

namespace {

// A test picture of thin lines and ellipses that cross in several colours. Scaling it blends
// neighbouring pixels into colours the screen mode does not have, which gives the sixel tests more
// colours than 16 registers can hold.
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

// Pixels run row by row from the top left, so the pixel at x, y is at y * width + x. The sizes
// start at 0 and stay so when decoding fails, which stops the callers at their size checks.
struct DecodedSixel {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;   // palette indices
  std::vector<unsigned char> palette;  // three bytes a colour
};

// The text is taken by value because the decoder wants a pointer to bytes that are not const.
DecodedSixel decode_sixel(std::string text) {
  DecodedSixel decoded;
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int colours = 0;
  // The last argument, a null allocator, makes libsixel use its default one, based on malloc. The
  // two buffers it returns belong to the caller, who copies them and releases them with std::free.
  const SIXELSTATUS status =
      sixel_decode_raw(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(text.size()),
                       &pixels, &decoded.width, &decoded.height, &palette, &colours, nullptr);
  EXPECT_FALSE(SIXEL_FAILED(status));
  if (SIXEL_FAILED(status)) return decoded;
  // The cast comes before the product, so width times height is worked out in std::size_t and not
  // in int.
  decoded.pixels.assign(pixels, pixels + static_cast<std::size_t>(decoded.width) * decoded.height);
  decoded.palette.assign(palette, palette + colours * 3);
  std::free(pixels);
  std::free(palette);
  return decoded;
}

// The room is the grid less one row for the hint line, cut down to the limit if there is one. With
// 250x70 cells of 10 by 20 it is 2500 by 1380: twice 640 by 480 fits, three times needs 1440 rows.
// Below 640 across, the picture shrinks at 4:3: 80x24 cells of 7 by 14 leave 560 by 322, whose 53
// whole bands make 318 rows, and 318 * 4 / 3 is 424. The cap of 4096 leaves room for six times
// 640, or 3840.
TEST(TerminalImageRect, IsAWholeMultipleOf640WhereItFitsAndTheWholeScreenWhereNot) {
  struct Case {
    const char* what;
    TerminalGrid grid;
    // An empty limit means no limit here, whereas sixel_fits takes it as 1000 by 1000.
    ImageLimit limit;
    int width, height;
  };
  const Case cases[] = {
      // 80 by 24 cells of 10 by 20: 800 by 460 pixels over the hint line, 456 in whole bands.
      {"80x24: 640 across, as tall as there is room", {80, 24, 10, 20}, {}, 640, 456},
      {"100x40: once", {100, 40, 10, 20}, {}, 640, 480},
      {"250x70: twice, the height decides", {250, 70, 10, 20}, {}, 1280, 960},
      {"250x70 within xterm's 1000 by 1000", {250, 70, 10, 20}, {1000, 1000}, 640, 480},
      {"250x70 within a limit of 2000 by 1000", {250, 70, 10, 20}, {2000, 1000}, 1280, 960},
      {"a wide terminal", {200, 50, 8, 16}, {}, 640, 480},
      {"a narrow one: 4:3 in the width", {40, 60, 9, 18}, {}, 360, 270},
      {"80x24 of 7 by 14: shrunk, whole bands", {80, 24, 7, 14}, {}, 424, 318},
      {"a limit narrower than 640", {250, 70, 10, 20}, {600, 400}, 528, 396},
      {"no row over the hint line", {80, 1, 10, 20}, {}, 0, 0},
      // Whatever a terminal reports, no side beyond 4096 (and no int overflowed on the way).
      {"cells of 2000000000 pixels", {80, 24, 2000000000, 2000000000}, {}, 3840, 2880},
      {"the largest grid of the largest cells", {1000, 500, 256, 256}, {}, 3840, 2880},
      {"a limit far beyond", {1000, 500, 256, 256}, {2000000000, 2000000000}, 3840, 2880},
  };
  for (const Case& c : cases) {
    const ImageRect rect = terminal_image_rect(c.grid, c.limit);
    EXPECT_EQ(rect.width, c.width) << c.what;
    EXPECT_EQ(rect.height, c.height) << c.what;
    EXPECT_EQ(rect.x, 0) << c.what;
    EXPECT_EQ(rect.y, 0) << c.what;
    // A sixel character covers six rows, so a height that is no multiple of 6 would leave the last
    // band partly filled.
    EXPECT_EQ(rect.height % 6, 0) << c.what;
  }
}

// Each side is held to its own limit, and a side equal to the limit still fits. 640 by 1002 fails
// on height alone, and 1280 by 960 within 1200 by 1500 on width alone.
TEST(SixelFits, WithinTheReportedLimitOrXtermsDefault) {
  EXPECT_TRUE(sixel_fits({0, 0, 1000, 1000}, {}));
  EXPECT_FALSE(sixel_fits({0, 0, 1280, 960}, {}));
  EXPECT_FALSE(sixel_fits({0, 0, 640, 1002}, {}));
  EXPECT_TRUE(sixel_fits({0, 0, 1280, 960}, {2000, 1500}));
  EXPECT_FALSE(sixel_fits({0, 0, 1280, 960}, {1200, 1500}));
}

// Builds an image from pixels listed row by row. The height follows from the count, which must be
// a multiple of the width: 12 pixels at width 4 make 3 rows.
RgbImage image_of(int width, const std::vector<RgbColour>& pixels) {
  RgbImage image{width, static_cast<int>(pixels.size()) / width, {}};
  for (const RgbColour& c : pixels) image.rgb.insert(image.rgb.end(), {c.red, c.green, c.blue});
  return image;
}

TEST(PaletteImage, KeepsEveryColourThatFitsAndShowsTheRestAsTheNearestCommonOne) {
  constexpr RgbColour black{0, 0, 0}, red{0xAA, 0, 0}, dark_red{0x99, 0, 0}, grey{0x40, 0x40, 0x40},
      white{0xFF, 0xFF, 0xFF};
  // Black 4 times, red 3, white 2, dark red and grey once.
  const RgbImage image =
      image_of(4, {black, red, black, white, red, dark_red, black, red, grey, white, black, black});
  // Sixteen entries are more than the five colours need, so nothing is merged and each pixel must
  // show its own colour.
  const PaletteImage all = indexed_image(image, 16);
  ASSERT_EQ(all.palette.size(), 5u);
  EXPECT_EQ(all.palette[0].red, 0);     // the commonest first
  EXPECT_EQ(all.palette[1].red, 0xAA);
  for (std::size_t i = 0; i < all.indices.size(); ++i) {
    const RgbColour& shown = all.palette[all.indices[i]];
    EXPECT_EQ(shown.red, image.rgb[i * 3]) << i;
    EXPECT_EQ(shown.green, image.rgb[i * 3 + 1]) << i;
  }
  // In three colours: dark red shows as red, grey as black.
  const PaletteImage three = indexed_image(image, 3);
  // The places 5, 8 and 3 hold dark red, grey and white. Dark red 0x99 is only 17 away from red
  // 0xAA; grey 0x40 is nearer to black than to red or white. White is among the three commonest
  // and keeps its own entry.
  ASSERT_EQ(three.palette.size(), 3u);
  EXPECT_EQ(three.palette[three.indices[5]].red, 0xAA);
  EXPECT_EQ(three.palette[three.indices[8]].red, 0);
  EXPECT_EQ(three.palette[three.indices[3]].red, 0xFF);
}

// The colours of a decoded sixel image against an image of the same size.
int pixels_unlike(const DecodedSixel& decoded, const PaletteImage& expected) {
  // The conditions are joined into one bool, so a pixel counts once however many of its channels
  // are off. For example 0xAA is 170, or 66.7 per cent; sent as 67 it comes back as about 171,
  // well within the 3 allowed.
  int unlike = 0;
  for (std::size_t i = 0; i < decoded.pixels.size(); ++i) {
    const std::size_t entry = decoded.pixels[i] * 3u;
    const RgbColour& want = expected.palette[expected.indices[i]];
    // Sixel colours are whole percentages: within 3 of the 0-255 value.
    unlike += std::abs(decoded.palette[entry] - want.red) > 3 ||
              std::abs(decoded.palette[entry + 1] - want.green) > 3 ||
              std::abs(decoded.palette[entry + 2] - want.blue) > 3;
  }
  return unlike;
}

// The expected picture goes through the same scaling and the same choice of colours, with the same
// number of registers. What remains to differ is the writing of the sixel text, which libsixel's
// decoder reads back independently.
TEST(SixelImageText, DecodesToTheScaledScreenInTheColoursTheTerminalHas) {
  const GraphicsSurface surface = chart_like_ega_surface();
  // The first entry names std::tuple because the list takes its element type from it; bare braces
  // give no type to deduce.
  for (auto [width, height, registers] : {std::tuple{640, 456, 256}, {1280, 960, 256},
                                         {424, 318, 256}, {640, 480, 16}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " in " +
                 std::to_string(registers) + " colours");
    const std::string sixel = sixel_image_text(surface, width, height, registers);
    // This has to stop the test before the slices below: on an empty text size() - 2 would wrap
    // round and substr would throw.
    ASSERT_FALSE(sixel.empty());
    EXPECT_EQ(sixel.substr(0, 2), "\x1bP");
    EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
    const DecodedSixel decoded = decode_sixel(sixel);
    // Both sizes must match before pixels_unlike runs, because it uses the position of each
    // decoded pixel as an index into the expected picture.
    ASSERT_EQ(decoded.width, width);
    ASSERT_EQ(decoded.height, height);
    EXPECT_LE(decoded.palette.size(), registers * 3u);
    const PaletteImage expected =
        indexed_image(scale_image(surface_image(surface), width, height), registers);
    EXPECT_EQ(pixels_unlike(decoded, expected), 0);
  }
}

// Here the decoded picture is held against the exact scaled colours and not against indexed_image,
// so a mode colour lost while reducing to 16 registers would show up.
TEST(SixelImageText, KeepsTheChartsOwnColoursInSixteenRegisters) {
  // The mode's colours are the commonest, so they are kept exactly; mixed ones go to the nearest.
  const GraphicsSurface surface = chart_like_ega_surface();
  const RgbImage exact = scale_image(surface_image(surface), 640, 480);
  const DecodedSixel decoded = decode_sixel(sixel_image_text(surface, 640, 480, 16));
  ASSERT_EQ(decoded.width, 640);
  // The first counts pixels that scaling left in one of the mode's 16 colours, the second how many
  // of those came back within the sixel tolerance.
  int unmixed = 0, unmixed_kept = 0;
  for (std::size_t i = 0; i < decoded.pixels.size(); ++i) {
    const RgbColour want{exact.rgb[i * 3], exact.rgb[i * 3 + 1], exact.rgb[i * 3 + 2]};
    bool mode_colour = false;
    for (int value = 0; value < 16; ++value) {
      const RgbColour c = shown_colour(surface, value);
      mode_colour = mode_colour || (c.red == want.red && c.green == want.green && c.blue == want.blue);
    }
    if (!mode_colour) continue;
    ++unmixed;
    const std::size_t entry = decoded.pixels[i] * 3u;
    unmixed_kept += std::abs(decoded.palette[entry] - want.red) <= 3 &&
                    std::abs(decoded.palette[entry + 1] - want.green) <= 3 &&
                    std::abs(decoded.palette[entry + 2] - want.blue) <= 3;
  }
  // The picture has 640 * 480 = 307200 pixels, so nearly the whole of it must be unmixed. Without
  // this floor the next check would also hold if no pixel matched a mode colour.
  EXPECT_GT(unmixed, 300000);
  EXPECT_EQ(unmixed_kept, unmixed);
}

// The line lies on the last of 200 rows, and 240 rows come out, so each covers 200 / 240 of a
// screen row. Row 239 covers 199.17 to 200, which is line alone; row 237 covers 197.5 to 198.33,
// which is background alone. Row 238 straddles the edge of the line and is left out.
TEST(SixelImageText, ShowsCgaWhiteOnBlack) {
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::cga);
  draw_line(surface, 0, 199, 639, 199);
  const DecodedSixel decoded = decode_sixel(sixel_image_text(surface, 320, 240, 256));
  ASSERT_EQ(decoded.height, 240);
  // Reads the red byte only, which is enough to tell white from black.
  auto colour_at = [&](int x, int y) {
    return decoded.palette[decoded.pixels[static_cast<std::size_t>(y) * 320 + x] * 3u];
  };
  EXPECT_EQ(colour_at(10, 239), 255);
  EXPECT_EQ(colour_at(10, 237), 0);
}

// Each character adds six bits to the group, and a byte is taken off the top as soon as eight are
// waiting. After "TW" there are 12 bits: the upper eight give "M" and four wait for the next
// character. Older bits stay in the group but the mask keeps them out of the byte.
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
  // Noise compresses badly, so the PNG needs many pieces; at one image pixel a screen pixel it
  // keeps its 16 colours, which the PNG holds exactly.
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::ega);
  // The fixed seed gives the same noise, and so the same pieces, on each run.
  std::mt19937 random(7);
  for (auto& value : surface.pixels) value = static_cast<std::uint8_t>(random() % 16);
  const int width = 640, height = 350;
  const std::string text = kitty_image_text(surface, width, height, 42);

  std::vector<std::string> pieces;
  // Each piece must begin exactly where the one before ended, so stray text between pieces fails
  // the test. The offsets step over the three opening characters and the two closing ones.
  for (std::size_t at = 0; at < text.size();) {
    ASSERT_EQ(text.compare(at, 3, "\x1b_G"), 0) << at;
    const std::size_t end = text.find("\x1b\\", at);
    ASSERT_NE(end, std::string::npos);
    pieces.push_back(text.substr(at + 3, end - at - 3));
    at = end + 2;
  }
  ASSERT_GT(pieces.size(), 2u);
  std::string payload;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    const std::size_t semicolon = piece.find(';');
    const std::string keys = piece.substr(0, semicolon);
    const std::string data = piece.substr(semicolon + 1);
    // The kitty protocol allows at most 4096 characters of data in a piece. Four base64 characters
    // carry three bytes, so a length divisible by 4 never splits a group between pieces.
    EXPECT_LE(data.size(), 4096u);
    EXPECT_EQ(data.size() % 4, 0u);
    // Only the first piece carries the image's keys; later ones hold just m, which is 1 while more
    // pieces follow and 0 on the last.
    if (i == 0) EXPECT_EQ(keys, "a=T,f=100,i=42,q=2,C=1,m=1");
    else EXPECT_EQ(keys, i + 1 == pieces.size() ? "m=0" : "m=1");
    payload += data;
  }
  const std::filesystem::path file = fresh_test_folder() / "kitty.png";
  write_file_bytes(file, base64_decoded(payload));
  const RgbImage back = read_png(file.string());
  EXPECT_EQ(back.width, width);
  EXPECT_EQ(back.height, height);
  // PNG loses nothing, so the bytes must be equal, with no tolerance as in the sixel tests.
  EXPECT_TRUE(back.rgb == scale_image(surface_image(surface), width, height).rgb);
}

// With a single piece, the first is also the last: it has the full keys and m=0 at once. The
// search for another opening starts at 1 to pass over the one at 0. The delete text names the
// image by the same number it was sent under.
TEST(KittyImageText, SendsASmallImageInOnePiece) {
  GraphicsSurface surface;
  set_screen_mode(surface, ScreenMode::cga);
  const std::string text = kitty_image_text(surface, 4, 3, 1);
  EXPECT_EQ(text.rfind("\x1b_Ga=T,f=100,i=1,q=2,C=1,m=0;", 0), 0u);
  EXPECT_EQ(text.find("\x1b_G", 1), std::string::npos);
  EXPECT_EQ(kitty_delete_text(1), "\x1b_Ga=d,d=I,i=1,q=2\x1b\\");
}

}  // namespace
