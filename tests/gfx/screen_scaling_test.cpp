// The sharp 4:3 rule shared by the window and the terminal images.
#include "gfx/screen_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gfx/cell_text.h"
#include "gfx/palette.h"
#include "tests/gfx/scaled_rows.h"

namespace {

GraphicsSurface surface_in(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  return surface;
}

int red_at(const RgbImage& image, int x, int y) {
  return image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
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

TEST(WholeScaleIn, TakesTheLargestMultipleOf640By480ThatFits) {
  struct Case {
    const char* what;
    int width, height, scale;
  };
  const Case cases[] = {
      {"a 1600 by 1200 desktop", 1600, 1200, 2},
      {"1920 by 1080 less a panel: the height decides", 1920, 1050, 2},
      {"2560 by 1440", 2560, 1440, 3},
      {"exactly three times", 1920, 1440, 3},
      {"a pixel short of twice", 1279, 960, 1},
      {"smaller than once: still once", 800, 400, 1},
      {"the desktop unknown", 0, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(whole_scale_in(c.width, c.height), c.scale) << c.what;
}

TEST(AxisScaling, GivesEveryScreenPixelItsEqualShare) {
  // The terminal and window sizes of the tests: whole multiples, sharp enlargements, shrinking.
  const std::pair<int, int> axes[] = {{640, 640}, {640, 1280}, {640, 1920}, {350, 480},
                                      {350, 960}, {200, 480},  {200, 456},  {350, 456},
                                      {350, 1440}, {640, 600}, {640, 424},  {350, 318},
                                      {200, 198}, {640, 361}};
  for (auto [source, shown] : axes) {
    SCOPED_TRACE(std::to_string(source) + " to " + std::to_string(shown));
    const AxisScaling scaling = axis_scaling(source, shown);
    ASSERT_EQ(scaling.first.size(), static_cast<std::size_t>(shown) + 1);
    std::vector<int> share_of(static_cast<std::size_t>(source), 0);
    for (int i = 0; i < shown; ++i) {
      int sum = 0, previous = -1;
      for (int k = scaling.first[i]; k < scaling.first[i + 1]; ++k) {
        const SourceShare share = scaling.shares[k];
        ASSERT_GT(share.source, previous) << "image pixel " << i;
        ASSERT_GT(share.weight, 0);
        previous = share.source;
        sum += share.weight;
        share_of[static_cast<std::size_t>(share.source)] += share.weight;
      }
      ASSERT_EQ(sum, share_whole) << "image pixel " << i;
      // Enlarging mixes at most the two screen pixels an image pixel straddles.
      if (shown >= source) {
        ASSERT_LE(scaling.first[i + 1] - scaling.first[i], 2) << i;
      }
    }
    // No screen pixel is lost, and each has the same share within rounding.
    const double fair_share = static_cast<double>(shown) * share_whole / source;
    for (int s = 0; s < source; ++s) ASSERT_NEAR(share_of[s], fair_share, 1.0) << "screen pixel " << s;
    // Enlarged, each screen pixel is the likest of a run of image pixels as long as any other's
    // within one.
    if (shown >= source) {
      const std::vector<int> likest = likest_sources(scaling);
      for (int s = 0; s < source; ++s) {
        const auto run = std::count(likest.begin(), likest.end(), s);
        ASSERT_LE(std::abs(run - static_cast<double>(shown) / source), 1.0) << "screen pixel " << s;
      }
    }
  }
  // A whole multiple repeats every screen pixel unmixed.
  const AxisScaling doubled = axis_scaling(640, 1280);
  EXPECT_EQ(doubled.shares.size(), 1280u);
  for (int i = 0; i < 1280; ++i) EXPECT_EQ(doubled.shares[i].source, i / 2);
}

TEST(ScaleImage, KeepsOnePixelLinesSharpAndMixesOnlyAtTheirBorders) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_line(surface, 600, 1, 600, 180);  // a night line
  draw_line(surface, 0, 90, 600, 90);    // the midnight line
  const RgbImage scaled = scale_image(surface_image(surface), 1280, 960);
  ASSERT_EQ(scaled.width, 1280);
  ASSERT_EQ(scaled.height, 960);
  // Column 600 becomes columns 1200 and 1201, white, and nothing else on a row the line crosses.
  for (int x = 1190; x < 1210; ++x) EXPECT_EQ(red_at(scaled, x, 500), x == 1200 || x == 1201 ? 255 : 0) << x;
  // A CGA row is 4.8 image rows tall: repeated 4 times (800 rows), then taken to 960. Row 90
  // covers image rows 432 to 436.8: four white rows and one that is four fifths white.
  const int column = 100;
  EXPECT_EQ(red_at(scaled, column, 431), 0);
  for (int y = 432; y <= 435; ++y) EXPECT_EQ(red_at(scaled, column, y), 255) << y;
  EXPECT_NEAR(red_at(scaled, column, 436), 0.8 * 255, 255.0 / share_whole / 2 + 0.5);
  EXPECT_EQ(red_at(scaled, column, 437), 0);
}

// The lit screen pixels along the axis that are not seen: none of the image pixels it has a
// share of shows at least half of that share lit (to the nearest share). lit(i) is the red of
// image pixel i; the screen pixels lit are three apart, so no image pixel of a shrinking to half
// or more shows two.
template <typename Lit>
std::string lost_pixels(const AxisScaling& scaling, int first_lit, int source_size, Lit lit) {
  const int shown_size = static_cast<int>(scaling.first.size()) - 1;
  const double least = 255.0 * (static_cast<double>(shown_size) / source_size / 2 - 0.5 / share_whole);
  std::string lost;
  for (int source = first_lit; source < source_size; source += 3) {
    int brightest = 0;
    for (std::size_t i = 0; i + 1 < scaling.first.size(); ++i)
      for (int k = scaling.first[i]; k < scaling.first[i + 1]; ++k)
        if (scaling.shares[k].source == source) brightest = std::max(brightest, lit(static_cast<int>(i)));
    if (brightest < least) lost += std::to_string(source) + " ";
  }
  return lost;
}

TEST(ScaleImage, ShrinkingKeepsEveryColumnAndRow) {
  for (auto [width, height] : {std::pair{424, 318}, {600, 340}, {361, 271}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    for (int first_lit = 0; first_lit < 3; ++first_lit) {
      GraphicsSurface columns = surface_in(ScreenMode::ega), rows = surface_in(ScreenMode::ega);
      for (int x = first_lit; x < 640; x += 3) draw_line(columns, x, 0, x, 349);
      for (int y = first_lit; y < 350; y += 3) draw_line(rows, 0, y, 639, y);
      const RgbImage across = scale_image(surface_image(columns), width, height);
      const RgbImage down = scale_image(surface_image(rows), width, height);
      EXPECT_EQ(lost_pixels(axis_scaling(640, width), first_lit, 640,
                            [&](int x) { return red_at(across, x, height / 2); }),
                "") << "columns lost";
      EXPECT_EQ(lost_pixels(axis_scaling(350, height), first_lit, 350,
                            [&](int y) { return red_at(down, width / 2, y); }),
                "") << "rows lost";
    }
  }
}

// Digits in the cell font at the top left, as the chart's day numbers and label use them.
GraphicsSurface digits_surface(ScreenMode mode) {
  GraphicsSurface surface = surface_in(mode);
  const std::u32string digits = U"0123456789 568";
  for (std::size_t i = 0; i < digits.size(); ++i)
    draw_cell_character(surface, 2, static_cast<int>(i) + 1, digits[i]);
  return surface;
}

TEST(ScaleImage, GivesEveryRowOfAGlyphItsHeightWithinOnePixel) {
  // The picture sizes of 80x24, 100x40 and 250x70 terminals of 10 by 20 pixel cells, and of
  // the window on a 1600 by 1200 desktop.
  const std::pair<int, int> sizes[] = {{640, 456}, {640, 480}, {1280, 960}, {1920, 1440}};
  for (ScreenMode mode : {ScreenMode::cga, ScreenMode::ega}) {
    const GraphicsSurface surface = digits_surface(mode);
    const RgbImage image = surface_image(surface);
    const int cell_height = mode == ScreenMode::cga ? 8 : 14;
    for (auto [width, height] : sizes) {
      SCOPED_TRACE((mode == ScreenMode::cga ? "CGA at " : "EGA at ") + std::to_string(width) +
                   "x" + std::to_string(height));
      const RgbImage shown = scale_image(image, width, height);
      const RgbImage across = scale_image(image, width, image.height);
      const std::vector<RowBand> bands =
          row_bands(shown, across, cell_height, 2 * cell_height, 0, width);
      EXPECT_GE(bands.size(), 4u);
      EXPECT_EQ(uneven_bands(bands), "");
    }
  }
}

}  // namespace
