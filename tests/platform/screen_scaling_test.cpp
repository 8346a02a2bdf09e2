// The 4:3 rule shared by the window and the terminal images.
#include "platform/screen_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/palette.h"

namespace {

GraphicsSurface surface_in(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  return surface;
}

bool lit(const RgbImage& image, int x, int y) {
  return image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3] != 0;
}

TEST(ScreenRectIn, ShowsAScreenPixelAsTallAsOnA43Monitor) {
  // The whole 640-pixel-wide screen fills the 4:3 rectangle: a CGA pixel comes out 2.4 times
  // as tall as it is wide, an EGA pixel 1.37 times.
  const ImageRect rect = screen_rect_in(1600, 900);
  const GraphicsSurface cga = surface_in(ScreenMode::cga), ega = surface_in(ScreenMode::ega);
  const double shown_width = static_cast<double>(rect.width) / cga.width;
  EXPECT_DOUBLE_EQ(rect.height / static_cast<double>(cga.height) / shown_width, 2.4);
  EXPECT_NEAR(rect.height / static_cast<double>(ega.height) / shown_width, 1.37, 0.005);
}

TEST(ScreenRectIn, CentresTheLargest43Rectangle) {
  struct Case {
    const char* what;
    int area_width, area_height;
    ImageRect expected;
  };
  const Case cases[] = {
      {"exactly 4:3", 1280, 960, {0, 0, 1280, 960}},
      {"too wide: bars left and right", 800, 480, {80, 0, 640, 480}},
      {"too tall: bars above and below", 640, 600, {0, 60, 640, 480}},
      {"square", 1000, 1000, {0, 125, 1000, 750}},
      {"three quarters of the width not whole", 1001, 1000, {0, 124, 1001, 751}},
      {"tiny", 3, 1, {1, 0, 1, 1}},
      {"no area", 0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const ImageRect rect = screen_rect_in(c.area_width, c.area_height);
    EXPECT_EQ(rect.x, c.expected.x) << c.what;
    EXPECT_EQ(rect.y, c.expected.y) << c.what;
    EXPECT_EQ(rect.width, c.expected.width) << c.what;
    EXPECT_EQ(rect.height, c.expected.height) << c.what;
  }
}

TEST(NearestSources, ShowEverySourcePixelInOrderWhenEnlarging) {
  for (auto [source, shown] : {std::pair{200, 480}, {350, 480}, {640, 1280}, {350, 351}}) {
    const std::vector<int> sources = nearest_sources(source, shown);
    ASSERT_EQ(sources.size(), static_cast<std::size_t>(shown));
    EXPECT_EQ(sources.front(), 0);
    EXPECT_EQ(sources.back(), source - 1);
    for (std::size_t i = 1; i < sources.size(); ++i)
      EXPECT_LE(sources[i] - sources[i - 1], 1) << source << " to " << shown << " at " << i;
  }
  // Shrinking takes the pixel under each shown pixel's centre.
  EXPECT_EQ(nearest_sources(4, 2), (std::vector<int>{1, 3}));
  // A CGA row is 2.4 rows tall at 480: rows of 2 and 3, never blurred into a neighbour.
  const std::vector<int> cga_rows = nearest_sources(200, 480);
  for (int row = 0; row < 200; ++row) {
    const auto count = std::count(cga_rows.begin(), cga_rows.end(), row);
    EXPECT_TRUE(count == 2 || count == 3) << row;
  }
}

TEST(ScaleImage, KeepsOnePixelLinesSharpAtTheirScaledPlace) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_line(surface, 600, 1, 600, 180);  // a night line
  draw_line(surface, 0, 90, 600, 90);    // the midnight line
  const RgbImage scaled = scale_image(surface_image(surface), 1280, 960);
  ASSERT_EQ(scaled.width, 1280);
  ASSERT_EQ(scaled.height, 960);
  // Column 600 becomes columns 1200 and 1201 and nothing else on a row the line crosses.
  for (int x = 1190; x < 1210; ++x) EXPECT_EQ(lit(scaled, x, 500), x == 1200 || x == 1201) << x;
  // Row 90 of CGA is 4.8 rows tall: rows 432 to 436.
  for (int y = 425; y < 445; ++y) EXPECT_EQ(lit(scaled, 100, y), y >= 432 && y <= 436) << y;
  // The colours are the surface's own: white on black, nothing in between.
  for (std::uint8_t channel : scaled.rgb) EXPECT_TRUE(channel == 0 || channel == 0xFF);
}

TEST(ScalePixelValues, FollowsTheSameRuleAsTheImage) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 14, 0);
  draw_ellipse(surface, 300, 17, 3.75, 0.85);
  set_colours(surface, 4, 0);
  draw_line(surface, 20, 1, 20, 300);
  const int width = 777, height = 583;
  const std::vector<std::uint8_t> values = scale_pixel_values(surface, width, height);
  const RgbImage image = scale_image(surface_image(surface), width, height);
  ASSERT_EQ(values.size(), static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const RgbColour colour = shown_colour(surface, values[i]);
    ASSERT_EQ(image.rgb[i * 3], colour.red) << i;
    ASSERT_EQ(image.rgb[i * 3 + 1], colour.green) << i;
    ASSERT_EQ(image.rgb[i * 3 + 2], colour.blue) << i;
  }
}

}  // namespace
