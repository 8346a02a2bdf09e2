/*
 * Checks the digit glyphs, day numbers and hour labels by comparing the set of lit pixels on a
 * small scene with a set built from the expected digit shapes. Glyphs and day numbers start from
 * the surface's graphics cursor, so a test places the cursor before it draws, while an hour label
 * is given its own position. The sets hold positions only, so colours need a separate check of
 * each pixel.
 */
#include "chart/glyph_font.h"

#include <gtest/gtest.h>

#include <string>

#include "base/failure.h"
#include "tests/chart/chart_pixels.h"
#include "tests/support/lit_pixels.h"

namespace {

// The pixels the digit lights when started at (x, y).
PixelSet digit_at(int digit, int x, int y) {
  PixelSet pixels;
  add_digit(pixels, digit, x, y);
  return pixels;
}

PixelSet joined(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// An EGA surface with the foreground 4, the graphics cursor at (x, y) and nothing drawn; the
// drawing colour is the foreground.
GraphicsSurface ega_at(int x, int y) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 4, 0);
  // A point in the background colour moves the cursor without lighting a pixel, so later
  // comparisons see only what the glyph calls draw.
  plot_point(surface, x, y, PointColour::background);
  draw_move_string(surface, "C4");
  return surface;
}

class GlyphFontTest : public ::testing::Test {
 protected:
  GlyphFont font = load_glyph_font();
};

TEST_F(GlyphFontTest, EveryDigitLightsItsPixelsAndLeavesThePenWhereTheTableSays) {
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    GraphicsSurface surface = ega_at(100, 100);
    draw_glyph(surface, font, glyph_index_for_digit(digit));
    EXPECT_EQ(lit_pixels(surface), digit_at(digit, 100, 100));
    // The 1 and the 2 end one pixel left of their start. For the 1, "u5g2BR1BD3" goes 5 up, 2
    // diagonally down and left, then 1 right and 3 down without drawing: x changes by -2 + 1 = -1
    // and y by -5 + 2 + 3 = 0.
    int pen_shift = digit == 1 || digit == 2 ? -1 : 0;
    EXPECT_EQ(surface.cursor.x, 100 + pen_shift);
    EXPECT_EQ(surface.cursor.y, 100);
  }
}

// Glyph indexes count from 1 but the array from 0: index 11 is glyphs[10], the blank, whose "br4"
// only moves the pen from 100 to 104. Indexes 0 and 12 lie just outside the range and must fail.
TEST_F(GlyphFontTest, GlyphIndexesAndTheBlank) {
  EXPECT_EQ(glyph_index_for_digit(0), 10);
  EXPECT_EQ(glyph_index_for_digit(1), 1);
  EXPECT_EQ(glyph_index_for_digit(9), 9);
  EXPECT_EQ(font.glyphs[0], "u5g2BR1BD3");
  EXPECT_EQ(font.glyphs[10], "br4");

  GraphicsSurface surface = ega_at(100, 100);
  draw_glyph(surface, font, 11);
  EXPECT_TRUE(lit_pixels(surface).empty());
  EXPECT_EQ(surface.cursor.x, 104);
  EXPECT_THROW(draw_glyph(surface, font, 0), Failure);
  EXPECT_THROW(draw_glyph(surface, font, 12), Failure);
}

TEST_F(GlyphFontTest, GlyphsDrawInTheCurrentDrawingColour) {
  GraphicsSurface surface = ega_at(100, 100);
  draw_move_string(surface, "c9");
  draw_glyph(surface, font, 1);
  // The top of the 1's stem, 5 rows above the start.
  EXPECT_EQ(pixel_at(surface, 100, 95), 9);
}

TEST_F(GlyphFontTest, DayNumbersAroundTheCursor) {
  struct Case {
    const char* shows;
    std::string text;
    PixelSet lit;
  };
  // The second digit is drawn first, 2 pixels right of the cursor, and the first digit starts 4
  // left of where the pen then stands. After a 0 that is 102 - 4 = 98; after a 1 or 2 the pen is
  // at 101, which gives 97. A blank in second place means a single glyph, while a missing or
  // non-digit character counts as 0.
  const Case cases[] = {
      {"day 5: one glyph 2 left", "5 ", digit_at(5, 98, 190)},
      {"day 10: 0 right, 1 left", "10", joined(digit_at(0, 102, 190), digit_at(1, 98, 190))},
      {"day 11: first digit 3 left", "11", joined(digit_at(1, 102, 190), digit_at(1, 97, 190))},
      {"day 22", "22", joined(digit_at(2, 102, 190), digit_at(2, 97, 190))},
      {"day 31", "31", joined(digit_at(1, 102, 190), digit_at(3, 97, 190))},
      {"not a digit first", "x8", joined(digit_at(8, 102, 190), digit_at(0, 98, 190))},
      {"one character", "3", joined(digit_at(0, 102, 190), digit_at(3, 98, 190))},
      {"empty text", "", joined(digit_at(0, 102, 190), digit_at(0, 98, 190))},
      {"record text goes on", "29 11.50", joined(digit_at(9, 102, 190), digit_at(2, 98, 190))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    GraphicsSurface surface = ega_at(100, 190);
    draw_day_number(surface, font, c.text);
    EXPECT_EQ(lit_pixels(surface), c.lit);
    for (auto [x, y] : c.lit) EXPECT_EQ(pixel_at(surface, x, y), 2) << x << "," << y;
  }
}

TEST_F(GlyphFontTest, DaySevenKeepsTheForegroundDotAtItsStart) {
  GraphicsSurface surface = ega_at(100, 190);
  draw_day_number(surface, font, "7 ");
  EXPECT_EQ(lit_pixels(surface), joined(digit_at(7, 98, 190), {{98, 190}}));
  EXPECT_EQ(pixel_at(surface, 98, 190), 4);  // the dot, in the foreground colour
  EXPECT_EQ(pixel_at(surface, 96, 190), 2);  // the foot of the stroke, in colour 2
}

TEST_F(GlyphFontTest, DayNumbersOnCgaAreWhite) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  plot_point(surface, 20, 190, PointColour::background);
  draw_day_number(surface, font, "15");
  EXPECT_EQ(lit_pixels(surface), joined(digit_at(5, 22, 190), digit_at(1, 18, 190)));
}

TEST_F(GlyphFontTest, AnyRecordCharactersDraw) {
  for (int first = 0; first < 256; ++first) {
    for (int second : {first, 32, 65}) {
      // Where char is signed, bytes from 128 up become negative, so they must not turn into a
      // glyph index that draw_glyph rejects.
      std::string text{static_cast<char>(first), static_cast<char>(second)};
      GraphicsSurface surface = ega_at(100, 190);
      EXPECT_NO_THROW(draw_day_number(surface, font, text)) << first << "," << second;
    }
  }
}

TEST_F(GlyphFontTest, HourLabels) {
  struct Case {
    int hour;
    PixelSet lit;
  };
  const Case cases[] = {
      {7, joined(digit_at(7, 50, 60), {{50, 60}})},  // the starting dot beside the 7's foot
      {4, digit_at(4, 50, 60)},
      {10, joined(digit_at(1, 50, 60), digit_at(0, 54, 60))},
      {11, joined(digit_at(1, 50, 60), digit_at(1, 54, 60))},
      {12, joined(digit_at(1, 50, 60), digit_at(2, 54, 60))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    // The cursor starts far from the label, which shows that the position comes from the
    // arguments.
    GraphicsSurface surface = ega_at(300, 300);
    draw_move_string(surface, "c9");  // the marks take the foreground colour regardless
    draw_hour_label(surface, font, c.hour, 50, 60);
    EXPECT_EQ(lit_pixels(surface), c.lit);
    for (auto [x, y] : c.lit) EXPECT_EQ(pixel_at(surface, x, y), 4) << x << "," << y;
  }
}

TEST_F(GlyphFontTest, HourLabelAtRoundedPositionAndClippedAtTheTop) {
  GraphicsSurface surface = ega_at(300, 300);
  // 230.5 rounds to the even 230. With the start on row 0 the rest of the 4 lies above the screen,
  // so only its bottom row remains.
  draw_hour_label(surface, font, 4, 230.5f, 0);
  PixelSet bottom_row;
  for (auto [x, y] : digit_at(4, 230, 0))
    if (y == 0) bottom_row.insert({x, y});
  EXPECT_EQ(lit_pixels(surface), bottom_row);

  EXPECT_THROW(draw_hour_label(surface, font, 0, 50, 60), Failure);
  EXPECT_THROW(draw_hour_label(surface, font, 13, 50, 60), Failure);
}

}  // namespace
