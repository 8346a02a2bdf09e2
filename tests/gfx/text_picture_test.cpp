// The text picture of a surface: braille dots or half blocks in the terminal's colours.
#include "gfx/text_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

GraphicsSurface surface_in(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  return surface;
}

const PictureCell& cell_at(const TextPicture& picture, int column, int row) {
  return picture.cells[static_cast<std::size_t>(row) * picture.columns + column];
}

// The braille dot bits of a cell's glyph; 0 for a blank.
int braille_bits(const PictureCell& cell) {
  if (cell.glyph == " ") return 0;
  EXPECT_EQ(cell.glyph.size(), 3u);
  const auto byte = [&](int i) { return static_cast<unsigned char>(cell.glyph[i]); };
  const int code_point = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
  EXPECT_EQ(code_point & ~0xFF, 0x2800) << cell.glyph;
  return code_point & 0xFF;
}

constexpr int left_dots = 0x01 | 0x02 | 0x04 | 0x40;
constexpr int right_dots = 0x08 | 0x10 | 0x20 | 0x80;

TEST(TerminalColourFor, MapsThePcPaletteOntoTheTerminalsOwnColours) {
  // Pixel value n of EGA in the terminal's order: blue and red, cyan and brown change places.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  for (int value = 0; value < 16; ++value)
    EXPECT_EQ(terminal_colour_for(shown_colour(surface, value)), expected[value]) << value;
  EXPECT_EQ(terminal_colour_for({0xF0, 0xF0, 0xF0}), 15);  // a near white
}

TEST(TextPicture, ShowsOnePixelNightLinesAndTheMidnightLineOnCga) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_line(surface, 20, 1, 20, 180);    // night 1 of 30
  draw_line(surface, 600, 1, 600, 180);  // night 30
  draw_line(surface, 0, 90, 600, 90);    // midnight
  const TextPicture picture = text_picture(surface, 80, 24, PictureStyle::braille);
  ASSERT_EQ(picture.columns, 80);
  ASSERT_EQ(picture.rows, 24);
  ASSERT_EQ(picture.cells.size(), 80u * 24u);
  // 160 dots across 640 pixels: x = 600 is dot 150, the left dots of column 75; x = 20 is
  // dot 5, the right dots of column 2. 96 dots down 200 pixels: y = 90 is dot 43, row 10.
  for (int row = 0; row <= 20; ++row) {
    EXPECT_EQ(braille_bits(cell_at(picture, 75, row)) & left_dots, left_dots) << row;
    EXPECT_EQ(braille_bits(cell_at(picture, 2, row)) & right_dots, right_dots) << row;
    EXPECT_EQ(cell_at(picture, 75, row).foreground, 15) << row;
    EXPECT_EQ(cell_at(picture, 75, row).background, 0) << row;
  }
  // The lines end at y = 180, in the third dot row of row 21.
  EXPECT_EQ(braille_bits(cell_at(picture, 75, 21)), 0x01 | 0x02 | 0x04);
  EXPECT_EQ(braille_bits(cell_at(picture, 2, 21)), 0x08 | 0x10 | 0x20);
  for (int column = 0; column < 75; ++column)
    EXPECT_EQ(braille_bits(cell_at(picture, column, 10)) & 0xC0, 0xC0) << column;
  // Below the chart and right of night 30 nothing is lit.
  for (int column = 0; column < 80; ++column) EXPECT_EQ(cell_at(picture, column, 23).glyph, " ");
  for (int row = 0; row < 24; ++row) EXPECT_EQ(cell_at(picture, 79, row).glyph, " ");
}

TEST(TextPicture, KeepsASinglePixelInATinyPicture) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  plot_point(surface, 639, 349, PointColour::foreground);
  const TextPicture picture = text_picture(surface, 3, 2, PictureStyle::braille);
  EXPECT_EQ(braille_bits(cell_at(picture, 2, 1)), 0x80);  // the bottom right dot
  EXPECT_EQ(cell_at(picture, 2, 1).foreground, 15);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(picture.cells[static_cast<std::size_t>(i)].glyph, " ");
}

TEST(TextPicture, ColoursACellByItsCommonestLitColour) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  // One cell of a 64 by 35 picture covers 10 by 10 pixels.
  set_colours(surface, 4, 0);
  draw_line(surface, 5, 0, 5, 9);  // red night line, 10 pixels
  set_colours(surface, 1, 0);
  draw_line(surface, 0, 3, 3, 3);  // blue twilight line, 4 pixels
  set_colours(surface, 7, 0);
  draw_line(surface, 12, 0, 12, 9);  // grey moon bar in the next cell
  const TextPicture picture = text_picture(surface, 64, 35, PictureStyle::braille);
  EXPECT_EQ(cell_at(picture, 0, 0).foreground, 1);  // red
  EXPECT_EQ(cell_at(picture, 1, 0).foreground, 7);  // light grey
  EXPECT_EQ(cell_at(picture, 2, 0).glyph, " ");
}

TEST(TextPicture, HalfBlocksShowTopAndBottomColours) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 14, 0);
  draw_line(surface, 0, 0, 9, 0);     // yellow, top half of cell (0, 0)
  set_colours(surface, 2, 0);
  draw_line(surface, 10, 19, 19, 19);  // green, bottom half of cell (1, 0)
  const TextPicture picture = text_picture(surface, 64, 10, PictureStyle::half_blocks);
  const PictureCell& first = cell_at(picture, 0, 0);
  const PictureCell& second = cell_at(picture, 1, 0);
  EXPECT_EQ(first.glyph, "\u2580");
  EXPECT_EQ(first.foreground, 11);
  EXPECT_EQ(first.background, 0);
  EXPECT_EQ(second.foreground, 0);
  EXPECT_EQ(second.background, 2);
}

TEST(TextPictureText, PlacesEveryRowAndSetsColoursOnlyWhenTheyChange) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 12, 0);
  draw_line(surface, 0, 0, 639, 0);
  const TextPicture picture = text_picture(surface, 4, 3, PictureStyle::braille);
  const std::string text = text_picture_text(picture);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.rfind("\x1b[0m"), text.size() - 4);
  const std::string top_row = "\x1b[1;1H\x1b[91;40m\u2809\u2809\u2809\u2809";
  EXPECT_EQ(text.substr(0, top_row.size()), top_row);
  // The blank rows keep the background and change the foreground once.
  EXPECT_NE(text.find("\x1b[2;1H\x1b[30;40m    \x1b[3;1H    "), std::string::npos);
}

}  // namespace
