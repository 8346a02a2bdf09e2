/*
 * Checks how pixel values become RGB colours and how pictures survive a trip through a PNG file.
 * The usual path is to draw on a surface, turn it into an RGB or palette image, write that to a
 * scratch folder under the build directory, read it back and compare pixels. Reading back gives
 * RGB whatever the file's format, so a small header reader tells indexed files from RGB ones. The
 * last parts cover file errors, where both forms of write_png must give the same messages, and a
 * sample picture checked at chosen points.
 */
#include "gfx/png_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "gfx/cell_text.h"
#include "gfx/move_string.h"
#include "gfx/palette.h"
#include "tests/support/lit_pixels.h"

namespace {

// Creating a folder that already exists is no error, so tests can call this in any order and any
// number of times. Files in it stay after the run and are overwritten by the next one.
std::filesystem::path scratch_folder() {
  auto folder = std::filesystem::path(KESTAVO_BUILD_DIR) / "gfx_scratch";
  std::filesystem::create_directories(folder);
  return folder;
}

struct Rgb {
  int red, green, blue;
};

// Pixels are stored row by row, three bytes each: (639, 0) in a 640-wide image starts at byte
// 1917. There is no range check, so callers assert the image's size first or use points known to
// be inside. Widening y before the multiplication keeps the sum out of int.
Rgb image_pixel(const RgbImage& image, int x, int y) {
  std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
  return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

void expect_colour(RgbColour colour, Rgb expected, const std::string& shows) {
  EXPECT_EQ(colour.red, expected.red) << shows;
  EXPECT_EQ(colour.green, expected.green) << shows;
  EXPECT_EQ(colour.blue, expected.blue) << shows;
}

TEST(Palette, CgaIsBlackAndWhite) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  expect_colour(shown_colour(surface, 0), {0, 0, 0}, "value 0");
  expect_colour(shown_colour(surface, 1), {255, 255, 255}, "value 1");
}

TEST(Palette, EgaStandardColoursAndTheBackground) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  struct Case {
    int value;
    Rgb rgb;
    const char* name;
  };
  // Bits 1, 2 and 4 of a value put 0xAA in blue, green and red, and bit 8 adds 0x55 to all three,
  // so 14 gives FF FF 55. Value 6 is the exception: its green is 0x55, which makes it brown
  // instead of a dark yellow.
  const Case cases[] = {{0, {0, 0, 0}, "black"},
                        {1, {0, 0, 0xAA}, "blue"},
                        {2, {0, 0xAA, 0}, "green"},
                        {4, {0xAA, 0, 0}, "red"},
                        {6, {0xAA, 0x55, 0}, "brown"},
                        {7, {0xAA, 0xAA, 0xAA}, "light grey"},
                        {8, {0x55, 0x55, 0x55}, "dark grey"},
                        {14, {0xFF, 0xFF, 0x55}, "yellow"},
                        {15, {0xFF, 0xFF, 0xFF}, "white"}};
  for (const Case& c : cases) expect_colour(shown_colour(surface, c.value), c.rgb, c.name);

  // The background is an EGA colour code: 1 blue, 8 secondary blue, 63 white.
  set_colours(surface, 15, 1);
  expect_colour(shown_colour(surface, 0), {0, 0, 0xAA}, "background 1");
  // Code 9 is 8 + 1, so both blue parts add up: 0x55 + 0xAA = 0xFF, with no red or green. Only
  // what value 0 shows changes; no pixel is redrawn.
  set_colours(surface, 15, 9);
  expect_colour(shown_colour(surface, 0), {0, 0, 0xFF}, "background 9");
  set_colours(surface, 15, 63);
  expect_colour(shown_colour(surface, 0), {0xFF, 0xFF, 0xFF}, "background 63");
}

TEST(Png, WrittenAndReadBackPixelForPixel) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 14, 0);
  draw_line(surface, 0, 0, 639, 349);
  // The diagonal keeps colour 14 when the foreground changes, because pixels hold the value they
  // were drawn with. The corner point lies off the diagonal, so each can be checked by itself.
  set_colours(surface, 1, 0);
  plot_point(surface, 639, 0, PointColour::foreground);
  auto path = (scratch_folder() / "round_trip.png").string();
  write_png(surface_image(surface), path);

  RgbImage image = read_png(path);
  // Fatal checks, since image_pixel below would index outside a smaller image.
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  EXPECT_EQ(image.rgb, surface_image(surface).rgb);
  // The comparison above would also pass if surface_image itself gave wrong colours, so two pixels
  // are held to fixed values: blue for value 1 and yellow for value 14.
  Rgb corner = image_pixel(image, 639, 0);
  EXPECT_EQ(corner.blue, 0xAA);
  Rgb on_line = image_pixel(image, 0, 0);
  EXPECT_EQ(on_line.red, 0xFF);
  EXPECT_EQ(on_line.blue, 0x55);
}

// The bit depth and colour type of a PNG file, from its header chunk.
struct PngHeader {
  int bit_depth = 0;
  int colour_type = 0;  // 2 RGB, 3 palette
};

// Depth and colour type are bytes 24 and 25, after 8 + 8 + 4 + 4 bytes. A file that can't be
// opened or is too short gives zeros, which match no depth or type expected here, so the caller's
// check fails instead of reading rubbish.
PngHeader png_header(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  unsigned char bytes[26] = {};  // signature 8, chunk length and type 8, width 4, height 4, ...
  const std::size_t read = file == nullptr ? 0 : std::fread(bytes, 1, sizeof bytes, file);
  if (file != nullptr) std::fclose(file);
  if (read < sizeof bytes) return {};
  return {bytes[24], bytes[25]};
}

TEST(Png, PaletteImageInTheModesColoursShowsThePixelsOfTheSurface) {
  struct Case {
    ScreenMode mode;
    int background;  // EGA colour code; CGA has none
    std::size_t colours;
    int bit_depth;
  };
  // Two colours fit in 1 bit and sixteen in 4. The second EGA case changes the background, which
  // must reach the file through palette entry 0.
  const Case cases[] = {{ScreenMode::cga, 0, 2, 1}, {ScreenMode::ega, 0, 16, 4}, {ScreenMode::ega, 9, 16, 4}};
  for (const Case& c : cases) {
    GraphicsSurface surface = surface_in(c.mode);
    // set_colours is refused on CGA, so that mode is drawn in its single foreground colour.
    if (c.mode == ScreenMode::ega) {
      for (int colour = 1; colour < 16; ++colour) {  // one line of every colour
        set_colours(surface, static_cast<float>(colour), static_cast<float>(c.background));
        // Lines start 40 pixels apart and lean 30 to the right, so they never cross; colour 15
        // runs from x 600 to 630, still on the screen.
        draw_line(surface, 40.0f * colour, 0, 40.0f * colour + 30, 300);
      }
    } else {
      draw_line(surface, 0, 0, 639, 199);
      draw_ellipse(surface, 320, 100, 80, 0.5f);
    }
    const PaletteImage image = surface_palette_image(surface);
    EXPECT_EQ(image.palette.size(), c.colours);
    const auto path = (scratch_folder() / "palette.png").string();
    write_png(image, path);
    const PngHeader header = png_header(path);
    // An RGB file would read back with the same pixels, so only the header shows that the palette
    // was really used.
    EXPECT_EQ(header.colour_type, 3) << "an indexed PNG";
    EXPECT_EQ(header.bit_depth, c.bit_depth);
    const RgbImage back = read_png(path);
    EXPECT_EQ(back.width, surface.width);
    EXPECT_EQ(back.height, surface.height);
    EXPECT_TRUE(back.rgb == surface_image(surface).rgb) << "background " << c.background;
  }
}

TEST(Png, PalettePixelsPackedAtEveryDepthAndRowLength) {
  // 2, 4, 16 and 256 colours are 1, 2, 4 and 8 bits a pixel; rows of 1 to 9 pixels end on a
  // whole byte or in the middle of one; rows of 15 to 17 hold every colour of 16 and, at 4 bits,
  // eight pixels packed at once before the bytes packed one by one. Each pixel takes the
  // colour of (x + 3 y) mod colours.
  struct Case {
    std::size_t colours;
    int bit_depth;
  };
  const Case cases[] = {{2, 1}, {4, 2}, {16, 4}, {256, 8}};
  for (const Case& c : cases) {
    for (int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17}) {
      PaletteImage image{width, 3, {}, {}};
      // The red byte is i itself, so no two entries are alike and a wrong index always shows. The
      // third byte wraps: 255 * 7 = 1785 is stored as 249.
      for (std::size_t i = 0; i < c.colours; ++i)
        image.palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                 static_cast<std::uint8_t>(i * 7)});
      // The 3 y term makes each row start on another colour, so a row read from the wrong place
      // shows up. With 4 colours, row 0 begins 0, 1, 2, 3 and row 1 begins 3, 0, 1, 2. Indices
      // reach 22 at most, at x 16 and y 2, even with 256 colours.
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x)
          image.indices.push_back(static_cast<std::uint8_t>((x + 3 * y) % c.colours));
      const auto path = (scratch_folder() / "packed.png").string();
      write_png(image, path);
      EXPECT_EQ(png_header(path).bit_depth, c.bit_depth);
      const RgbImage back = read_png(path);
      ASSERT_EQ(back.width, width);
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x) {
          const RgbColour& colour = image.palette[(x + 3 * y) % c.colours];
          const std::string where = std::to_string(c.colours) + " colours, width " +
                                    std::to_string(width) + " at " + std::to_string(x);
          expect_colour(colour, {image_pixel(back, x, y)}, where);
        }
    }
  }
}

TEST(Png, FileErrorsCarryTheSystemsMessages) {
  RgbImage image = surface_image(surface_in(ScreenMode::cga));
  const PaletteImage palette_image = surface_palette_image(surface_in(ScreenMode::cga));
  const auto plain_file = scratch_folder() / "plain.txt";
  // Makes an ordinary file, which one of the cases then uses as if it were a folder.
  write_png(image, plain_file.string());
  struct Case {
    std::string path;
    const char* message;
  };
  // /dev/full can be opened but takes no data, so that case fails while writing and the others
  // because of their path.
  const Case cases[] = {
      {(scratch_folder() / "no such folder" / "chart.png").string(), "Path not found"},
      {(plain_file / "chart.png").string(), "Path not found"},  // as for the report file
      {"/dev/full", "Disk full"},
      {scratch_folder().string(), "Path/File access error"},
      {"", "Bad file name"},
  };
  for (const Case& c : cases) {
    try {
      write_png(image, c.path);
      // Reached only when nothing was thrown. It doesn't stop the loop, so the remaining paths are
      // still tried.
      ADD_FAILURE() << c.path;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, c.message) << c.path;
    }
    try {
      write_png(palette_image, c.path);
      ADD_FAILURE() << c.path << " in palette colours";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, c.message) << c.path << " in palette colours";
    }
  }
  try {
    read_png((scratch_folder() / "missing.png").string());
    ADD_FAILURE() << "missing file read";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "File not found");
  }
}

}  // namespace

namespace {

// One of each element on an EGA surface, saved where it can be looked at, and read back.
TEST(Png, SampleOfEveryElementShowsItsColours) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 4, 0);
  draw_line(surface, 600, 1, 600, 300);  // a night line
  set_colours(surface, 2, 0);
  draw_line(surface, 0, 150, 600, 150);  // the midnight line
  set_colours(surface, 14, 0);
  draw_ellipse(surface, 600, 50, 3.75f, 0.85f);  // sunset
  set_colours(surface, 1, 0);
  draw_line(surface, 600, 80, 550, 80);  // end of twilight
  set_colours(surface, 7, 0);
  draw_line(surface, 600, 120, 575, 120);  // the moon bar
  draw_line(surface, 575, 120, 575, 1);
  set_colours(surface, 11, 0);
  draw_line(surface, 10, 10, 300, 200);  // a sloped line
  // A background point moves the cursor without showing, which sets where the strokes begin. From
  // (602, 310), u5 goes up to (602, 305), the pixel checked below.
  plot_point(surface, 602, 310, PointColour::background);
  draw_move_string(surface, "c2u5g2BR1BD3");  // a stroke-font 1 in colour 2
  set_colours(surface, 15, 0);
  const std::u32string label = U"Kestavo ☼ 1990";
  // Each element of a u32string is one character, so the sun sign takes one cell like the others.
  // Columns count from 1: column 34 starts at pixel 8 * 33 = 264.
  for (std::size_t i = 0; i < label.size(); ++i)
    draw_cell_character(surface, 24, 34 + static_cast<int>(i), label[i]);
  plot_point(surface, 320, 175, PointColour::foreground);  // a lone point

  auto path = (scratch_folder() / "every_element.png").string();
  write_png(surface_image(surface), path);
  RgbImage image = read_png(path);
  struct Case { const char* element; int x; int y; Rgb rgb; };
  // Each point lies where one element alone was drawn. Twilight is read at x 560 because the moon
  // bar crosses it at 575, and the sloped line at its midpoint, (155, 105).
  const Case cases[] = {
      {"night line", 600, 200, {0xAA, 0, 0}},         {"midnight line", 300, 150, {0, 0xAA, 0}},
      {"sunset", 604, 50, {0xFF, 0xFF, 0x55}},        {"twilight", 560, 80, {0, 0, 0xAA}},
      {"moon bar", 575, 60, {0xAA, 0xAA, 0xAA}},      {"sloped line", 155, 105, {0x55, 0xFF, 0xFF}},
      {"stroke-font digit", 602, 305, {0, 0xAA, 0}},  {"lone point", 320, 175, {0xFF, 0xFF, 0xFF}},
      {"background", 100, 300, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Rgb seen = image_pixel(image, c.x, c.y);
    EXPECT_EQ(seen.red, c.rgb.red) << c.element;
    EXPECT_EQ(seen.green, c.rgb.green) << c.element;
    EXPECT_EQ(seen.blue, c.rgb.blue) << c.element;
  }
  // Row 24 starts at (24 - 1) * 14 = 322. The count shows that the label is there, not that its
  // glyphs are right; light cyan also has blue 0xFF, but the sloped line ends at row 200, well
  // above.
  int label_pixels = 0;  // the label's cells: row 24, pixel rows 322 to 335
  for (int y = 322; y <= 335; ++y)
    for (int x = 8 * 33; x < 8 * (33 + static_cast<int>(label.size())); ++x)
      label_pixels += image_pixel(image, x, y).blue == 0xFF;
  EXPECT_GT(label_pixels, 100);
}

}  // namespace
