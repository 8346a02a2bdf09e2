/*
 * Runs move strings on small, known starting positions and checks the lit pixels, the graphics
 * cursor and the drawing colour against values worked out by hand. Most tests place the pen with
 * surface_at, pass one or more strings to draw_move_string and read the surface afterwards. Cursor
 * and colour persist on the surface between strings, while the B flag does not. Refused strings
 * are expected to throw a Failure and to keep the effect of the commands before the refused one.
 */
#include "gfx/move_string.h"

#include <gtest/gtest.h>

#include <string>

#include "base/failure.h"
#include "tests/support/lit_pixels.h"

namespace {

// A surface with the graphics cursor at (x, y) and nothing drawn.
GraphicsSurface surface_at(ScreenMode mode, int x, int y) {
  GraphicsSurface surface = surface_in(mode);
  // Plotting in the background colour moves the cursor there and leaves the blank screen blank.
  plot_point(surface, x, y, PointColour::background);
  // Set after the plot, so that the string draws in the foreground whatever colour the plot left
  // behind.
  surface.drawing_colour = surface.foreground;
  return surface;
}

void expect_cursor(const GraphicsSurface& surface, int x, int y) {
  EXPECT_EQ(surface.cursor.x, x);
  EXPECT_EQ(surface.cursor.y, y);
}

TEST(MoveString, GlyphOneFromAGivenStart) {
  GraphicsSurface surface = surface_at(ScreenMode::cga, 100, 100);
  // u5 goes up to (100, 95) and g2 down left to (98, 97); BR1 and BD3 then move unseen to (99, 97)
  // and (99, 100). Each of the two needs its own B.
  draw_move_string(surface, "u5g2BR1BD3");
  EXPECT_EQ(
      lit_pixels(surface),
      (PixelSet{
          {100, 100}, {100, 99}, {100, 98}, {100, 97}, {100, 96}, {100, 95}, {99, 96}, {98, 97}}));
  expect_cursor(surface, 99, 100);
}

TEST(MoveString, EveryDirectionWithItsCount) {
  struct Case {
    const char* commands;
    int dx;
    int dy;
  };
  // A minus reverses the direction, so E-2 moves by (-2, 2), and digits join across blanks, so "U
  // 1 2" is 12 up. In U-D the sign has no digits and U moves one step, which D takes back.
  const Case cases[] = {{"U3", 0, -3},    {"D3", 0, 3},      {"L3", -3, 0},       {"R3", 3, 0},
                        {"E3", 3, -3},    {"F3", 3, 3},      {"G3", -3, 3},       {"H3", -3, -3},
                        {"u", 0, -1},     {"f", 1, 1},       {"U-3", 0, 3},       {"E-2", -2, 2},
                        {"R+2", 2, 0},    {"U 1 2", 0, -12}, {"\tR\t2 ", 2, 0},   {"U-D", 0, 0},
                        {"U2;D2;", 0, 0}, {"U;D", 0, 0},     {"R12345", 12345, 0}};
  for (const Case& c : cases) {
    GraphicsSurface surface = surface_at(ScreenMode::ega, 50, 50);
    draw_move_string(surface, c.commands);
    EXPECT_EQ(surface.cursor.x, 50 + c.dx) << c.commands;
    EXPECT_EQ(surface.cursor.y, 50 + c.dy) << c.commands;
  }
}

TEST(MoveString, LinesIncludeBothEnds) {
  GraphicsSurface surface = surface_at(ScreenMode::cga, 10, 10);
  draw_move_string(surface, "H2");
  EXPECT_EQ(lit_pixels(surface), (PixelSet{{10, 10}, {9, 9}, {8, 8}}));

  GraphicsSurface up_down = surface_at(ScreenMode::cga, 10, 10);
  draw_move_string(up_down, "UD");
  EXPECT_EQ(lit_pixels(up_down), (PixelSet{{10, 10}, {10, 9}}));
  expect_cursor(up_down, 10, 10);

  GraphicsSurface zero = surface_at(ScreenMode::cga, 10, 10);
  // A count of 0 still lights the pixel under the pen.
  draw_move_string(zero, "U0");
  EXPECT_EQ(lit_pixels(zero), (PixelSet{{10, 10}}));
}

TEST(MoveString, BlankMovesDrawNothingAndTheFlagLastsOneMovement) {
  GraphicsSurface surface = surface_at(ScreenMode::cga, 10, 10);
  draw_move_string(surface, "br4");
  EXPECT_TRUE(lit_pixels(surface).empty());
  expect_cursor(surface, 14, 10);

  draw_move_string(surface, "BR1BD3");
  EXPECT_TRUE(lit_pixels(surface).empty());
  expect_cursor(surface, 15, 13);

  GraphicsSurface once = surface_at(ScreenMode::cga, 10, 10);
  // The first movement goes unseen from x 10 to 11; the second lights 11 and 12, leaving 10 dark.
  draw_move_string(once, "BR1R1");
  EXPECT_EQ(lit_pixels(once), (PixelSet{{11, 10}, {12, 10}}));

  // A colour command between B and the movement keeps the flag.
  GraphicsSurface across = surface_at(ScreenMode::cga, 10, 10);
  draw_move_string(across, "BC1R1");
  EXPECT_TRUE(lit_pixels(across).empty());

  // The flag does not outlast its move string.
  GraphicsSurface next = surface_at(ScreenMode::cga, 10, 10);
  draw_move_string(next, "B");
  draw_move_string(next, "R1");
  EXPECT_EQ(lit_pixels(next), (PixelSet{{10, 10}, {11, 10}}));
}

TEST(MoveString, ColourCommandOnEachDisplay) {
  struct Case {
    ScreenMode mode;
    const char* commands;
    int pixel_value;
  };
  // EGA keeps 2 and caps 99 at 15; CGA has one lit value, so 2 becomes 1. The value -1 marks a
  // string that must be refused, since C takes no semicolon before its number.
  const Case cases[] = {{ScreenMode::ega, "c2", 2},   {ScreenMode::ega, "C2", 2},
                        {ScreenMode::cga, "c2", 1},   {ScreenMode::cga, "C 0", 0},
                        {ScreenMode::ega, "C99", 15}, {ScreenMode::ega, "C;2", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    GraphicsSurface surface = surface_at(c.mode, 30, 30);
    if (c.pixel_value < 0) {
      EXPECT_THROW(draw_move_string(surface, c.commands), Failure);
      continue;
    }
    draw_move_string(surface, c.commands);
    EXPECT_TRUE(lit_pixels(surface).empty());
    expect_cursor(surface, 30, 30);
    EXPECT_EQ(surface.drawing_colour, c.pixel_value);
    // A second string shows that the colour outlasts the one that set it.
    draw_move_string(surface, "R1");
    EXPECT_EQ(pixel_at(surface, 31, 30), c.pixel_value);
  }
}

TEST(MoveString, PlainSurfaceOperationsTakeTheColourBack) {
  GraphicsSurface surface = surface_at(ScreenMode::ega, 30, 30);
  draw_move_string(surface, "c2");
  // The line is drawn in the foreground colour, puts that colour back for later strings and leaves
  // the cursor at (5, 0), where D1 starts.
  draw_line(surface, 0, 0, 5, 0);
  EXPECT_EQ(pixel_at(surface, 5, 0), 15);
  draw_move_string(surface, "D1");
  EXPECT_EQ(pixel_at(surface, 5, 1), 15);
}

TEST(MoveString, OffTheScreenAndBackIsClipped) {
  GraphicsSurface surface = surface_at(ScreenMode::cga, 2, 2);
  // The pen really goes to x -3 instead of stopping at the edge; otherwise R10 would end at 10 and
  // not at 7.
  draw_move_string(surface, "L5");
  expect_cursor(surface, -3, 2);
  draw_move_string(surface, "R10");
  PixelSet expected;
  for (int x = 0; x <= 7; ++x) expected.insert({x, 2});
  EXPECT_EQ(lit_pixels(surface), expected);
  expect_cursor(surface, 7, 2);
}

TEST(MoveString, RefusalsKeepWhatWentBefore) {
  struct Case {
    const char* commands;
    int x;
    int y;
  };  // the pen when the refusal comes
  // The expected pen shows how far each string got. R3 is carried out before its comma is refused.
  // A sign without digits is refused at the end of the text, as in R2U-, but in U-; the U moves
  // one step and the semicolon is refused. Five digits followed by D or a semicolon are refused
  // before moving, and so is R32767, as 50 + 32767 passes the 16-bit limit.
  const Case cases[] = {
      {"R3,", 53, 50},     {"R3X", 53, 50},     {"1", 50, 50},       {";U", 50, 50},
      {"R1 .5", 51, 50},   {"C", 50, 50},       {"CU", 50, 50},      {"C-1", 50, 50},
      {"C;", 50, 50},      {"R2U-", 52, 50},    {"U+  ", 50, 50},    {"U-;", 50, 49},
      {"U12345D", 50, 50}, {"U123456", 50, 50}, {"U12345;", 50, 50}, {"U;5", 50, 49},
      {"R32767", 50, 50},  {"D99999", 50, 50},  {"M10,10", 50, 50},  {"U1\xC3\xA9", 50, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    GraphicsSurface surface = surface_at(ScreenMode::ega, 50, 50);
    try {
      draw_move_string(surface, c.commands);
      ADD_FAILURE() << "carried out";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, "Illegal function call");
    }
    expect_cursor(surface, c.x, c.y);
  }
  GraphicsSurface drawn = surface_at(ScreenMode::ega, 50, 50);
  EXPECT_THROW(draw_move_string(drawn, "R3,"), Failure);
  // Pixels drawn before the refusal stay as well, here all four of R3.
  EXPECT_EQ(lit_pixels(drawn), (PixelSet{{50, 50}, {51, 50}, {52, 50}, {53, 50}}));
}

TEST(MoveString, FiveDigitsMayEndTheText) {
  GraphicsSurface surface = surface_at(ScreenMode::ega, 50, 50);
  // A trailing blank does not count as text after the fifth digit, unlike the semicolon in the
  // refusals; the pen ends at y -12295.
  draw_move_string(surface, "U12345 ");
  expect_cursor(surface, 50, 50 - 12345);
}

TEST(MoveString, RefusedInTextMode) {
  // A surface as constructed is in text mode, so no mode is set here.
  GraphicsSurface surface;
  try {
    draw_move_string(surface, "R1");
    ADD_FAILURE() << "drawn in text mode";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Illegal function call");
  }
}

}  // namespace
