#include "gfx/png_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/failure.h"
#include "gfx/palette.h"
#include "tests/gfx/lit_pixels.h"

namespace {

std::filesystem::path scratch_folder() {
  auto folder = std::filesystem::path(KESTAVO_BUILD_DIR) / "gfx_scratch";
  std::filesystem::create_directories(folder);
  return folder;
}

struct Rgb { int red, green, blue; };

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
  struct Case { int value; Rgb rgb; const char* name; };
  const Case cases[] = {{0, {0, 0, 0}, "black"},          {1, {0, 0, 0xAA}, "blue"},
                        {2, {0, 0xAA, 0}, "green"},       {4, {0xAA, 0, 0}, "red"},
                        {6, {0xAA, 0x55, 0}, "brown"},    {7, {0xAA, 0xAA, 0xAA}, "light grey"},
                        {8, {0x55, 0x55, 0x55}, "dark grey"}, {14, {0xFF, 0xFF, 0x55}, "yellow"},
                        {15, {0xFF, 0xFF, 0xFF}, "white"}};
  for (const Case& c : cases) expect_colour(shown_colour(surface, c.value), c.rgb, c.name);

  // The background is an EGA colour code: 1 blue, 8 secondary blue, 63 white.
  set_colours(surface, 15, 1);
  expect_colour(shown_colour(surface, 0), {0, 0, 0xAA}, "background 1");
  set_colours(surface, 15, 9);
  expect_colour(shown_colour(surface, 0), {0, 0, 0xFF}, "background 9");
  set_colours(surface, 15, 63);
  expect_colour(shown_colour(surface, 0), {0xFF, 0xFF, 0xFF}, "background 63");
}

TEST(Png, WrittenAndReadBackPixelForPixel) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 14, 0);
  draw_line(surface, 0, 0, 639, 349);
  set_colours(surface, 1, 0);
  plot_point(surface, 639, 0, PointColour::foreground);
  auto path = (scratch_folder() / "round_trip.png").string();
  write_png(surface_image(surface), path);

  RgbImage image = read_png(path);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  EXPECT_EQ(image.rgb, surface_image(surface).rgb);
  Rgb corner = image_pixel(image, 639, 0);
  EXPECT_EQ(corner.blue, 0xAA);
  Rgb on_line = image_pixel(image, 0, 0);
  EXPECT_EQ(on_line.red, 0xFF);
  EXPECT_EQ(on_line.blue, 0x55);
}

TEST(Png, FileErrorsCarryTheSystemsMessages) {
  RgbImage image = surface_image(surface_in(ScreenMode::cga));
  struct Case { std::string path; const char* message; };
  const Case cases[] = {
      {(scratch_folder() / "no such folder" / "chart.png").string(), "Path not found"},
      {scratch_folder().string(), "Path/File access error"},
      {"", "Bad file name"},
  };
  for (const Case& c : cases) {
    try {
      write_png(image, c.path);
      ADD_FAILURE() << c.path;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, c.message) << c.path;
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
