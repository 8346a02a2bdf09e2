/*
 * Checks the drawing surface by its exact results: which pixels are lit, where the graphics and
 * text cursors end up, and which colours are current. Each test puts a new surface into a screen
 * mode, runs a few operations on it and compares the lit pixels as a set of coordinates, or the
 * surface's fields. Positions are given as floats and rounded to whole numbers, halves to even,
 * before they are held to the 16-bit range. Drawing outside the screen is allowed and still moves
 * the cursor, while a position beyond 16 bits or a value that isn't allowed raises a Failure with
 * a fixed message.
 */
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/failure.h"
#include "tests/support/lit_pixels.h"

namespace {

// The operation must throw a Failure with exactly this message. Returning normally is reported as
// a failure, and an exception of another type passes through to the test framework, which fails
// the test.
void expect_failure(const std::function<void()>& operation, const std::string& message) {
  try {
    operation();
    ADD_FAILURE() << "expected \"" << message << "\"";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, message);
  }
}

TEST(ScreenMode, GraphicsModesHaveTheirSizeCentreAndForeground) {
  struct Case {
    ScreenMode mode;
    int height;
    int centre_y;
    int foreground;
  };
  // A new mode puts the cursor at half the width and height and starts with the mode's highest
  // colour, 1 or 15, as both foreground and drawing colour.
  for (Case c : {Case{ScreenMode::cga, 200, 100, 1}, Case{ScreenMode::ega, 350, 175, 15}}) {
    GraphicsSurface surface = surface_in(c.mode);
    EXPECT_EQ(surface.width, 640);
    EXPECT_EQ(surface.height, c.height);
    EXPECT_EQ(surface.pixels.size(), 640u * c.height);
    EXPECT_EQ(surface.cursor.x, 320);
    EXPECT_EQ(surface.cursor.y, c.centre_y);
    EXPECT_EQ(surface.foreground, c.foreground);
    EXPECT_EQ(surface.drawing_colour, c.foreground);
    // Both modes hold 25 rows of text, so the cell height follows from the screen's: 200 / 25 = 8
    // and 350 / 25 = 14.
    EXPECT_EQ(cell_height(c.mode) * 25, c.height);
  }
}

TEST(ScreenMode, SameModeKeepsEverythingAndAnotherModeBlanks) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 4, 0);
  plot_point(surface, 10, 10, PointColour::foreground);
  set_text_cursor(surface, 5, 6);
  // Asking for the mode already set must change nothing: the pixel, both cursors and the
  // foreground stay. Cursor x is 10 because plot_point left it there.
  set_screen_mode(surface, ScreenMode::ega);
  EXPECT_EQ(pixel_at(surface, 10, 10), 4);
  EXPECT_EQ(surface.cursor.x, 10);
  EXPECT_EQ(surface.text_row, 5);
  EXPECT_EQ(surface.foreground, 4);

  // Changing mode brings back the new mode's defaults. The EGA foreground 4 must not survive, as
  // CGA has only the values 0 and 1.
  set_screen_mode(surface, ScreenMode::text);
  set_screen_mode(surface, ScreenMode::cga);
  EXPECT_TRUE(lit_pixels(surface).empty());
  EXPECT_EQ(surface.foreground, 1);
  EXPECT_EQ(surface.text_row, 1);
  EXPECT_EQ(surface.text_column, 1);
  EXPECT_EQ(surface.cursor.y, 100);
}

TEST(ScreenMode, ClearingBlanksAndResetsCursorsAndDrawingColour) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 3, 0);
  plot_point(surface, 5, 5, PointColour::background);
  draw_line(surface, 0, 0, 9, 0);
  set_text_cursor(surface, 10, 10);
  // The line before has set the drawing colour to 3, so this background point puts it back to 0.
  // Without it, the check of the drawing colour after clearing would pass even if clearing left
  // that field alone.
  plot_point(surface, 1, 1, PointColour::background);
  clear_graphics_screen(surface);
  EXPECT_TRUE(lit_pixels(surface).empty());
  EXPECT_EQ(surface.cursor.x, 320);
  EXPECT_EQ(surface.cursor.y, 175);
  // Clearing returns the drawing colour to the current foreground, 3, and not to the mode's
  // default of 15.
  EXPECT_EQ(surface.drawing_colour, 3);
  EXPECT_EQ(surface.text_row, 1);
  EXPECT_EQ(surface.text_column, 1);
}

TEST(Points, RelativePointAfterModeSwitchLightsTheCentre) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  // An offset of (0, 0) counts from the cursor, which a mode change leaves at the centre.
  plot_point_relative(surface, 0, 0, PointColour::foreground);
  EXPECT_EQ(lit_pixels(surface), (PixelSet{{320, 100}}));
}

TEST(Points, BackgroundPointMovesTheCursorAndShowsNothing) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  plot_point(surface, 0, 0, PointColour::foreground);
  EXPECT_EQ(lit_pixels(surface), (PixelSet{{0, 0}}));
  EXPECT_EQ(surface.cursor.x, 0);
  // Counted from the cursor the first point left at (0, 0). A background point writes value 0 and
  // makes it the drawing colour, so the lit pixels stay as they were.
  plot_point_relative(surface, 2, 0, PointColour::background);
  EXPECT_EQ(lit_pixels(surface), (PixelSet{{0, 0}}));
  EXPECT_EQ(surface.cursor.x, 2);
  EXPECT_EQ(surface.cursor.y, 0);
  EXPECT_EQ(surface.drawing_colour, 0);
}

TEST(Points, OffScreenPointMovesTheCursorOnly) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  // Outside the screen but within 16 bits, so it isn't refused. The cursor keeps the true
  // position, not one pulled back to the edge, and later relative points count from there.
  plot_point(surface, -5, 400, PointColour::foreground);
  EXPECT_TRUE(lit_pixels(surface).empty());
  EXPECT_EQ(surface.cursor.x, -5);
  EXPECT_EQ(surface.cursor.y, 400);
}

TEST(Lines, VerticalLineLightsEveryPixelAndLeavesTheCursorAtItsEnd) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_line(surface, 600, 1, 600, 180);
  PixelSet expected;
  // Both ends belong to the line, so rows 1 to 180 give 180 pixels.
  for (int y = 1; y <= 180; ++y) expected.insert({600, y});
  EXPECT_EQ(lit_pixels(surface), expected);
  EXPECT_EQ(surface.cursor.x, 600);
  EXPECT_EQ(surface.cursor.y, 180);
}

TEST(Lines, HalfPixelEndsRoundToEven) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  // 20.5 goes down to 20 and 25.5 up to 26, as each goes to the even neighbour. Rounding halves up
  // would start the line at 21, and cutting them off would end it at 25.
  draw_line(surface, 20.5f, 10, 25.5f, 10);
  PixelSet expected;
  for (int x = 20; x <= 26; ++x) expected.insert({x, 10});
  EXPECT_EQ(lit_pixels(surface), expected);
  EXPECT_EQ(surface.cursor.x, 26);
}

TEST(Lines, CutAtTheEdgesWithTheCursorLeftOffScreen) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_line(surface, -10, 50, 10, 50);
  PixelSet expected;
  for (int x = 0; x <= 10; ++x) expected.insert({x, 50});
  EXPECT_EQ(lit_pixels(surface), expected);
  EXPECT_EQ(surface.cursor.x, 10);
  EXPECT_EQ(surface.cursor.y, 50);

  // Wholly to the right of the screen, so no pixel is added, yet the cursor still goes to the
  // line's end.
  draw_line(surface, 700, 5, 800, 5);
  EXPECT_EQ(lit_pixels(surface), expected);
  EXPECT_EQ(surface.cursor.x, 800);
  EXPECT_EQ(surface.cursor.y, 5);
}

TEST(Lines, DiagonalsPointsAndOtherSlopes) {
  struct Case {
    const char* shows;
    PixelPoint from;
    PixelPoint to;
    PixelSet lit;
  };
  // A line takes one step along its longer axis for each pixel and rounds the other coordinate.
  // From (0, 0) to (5, 2), y is 0.4 x: 0, 0.4, 0.8, 1.2, 1.6, 2 rounds to 0, 0, 1, 1, 2, 2. The
  // steep case does the same with x = y / 3. Cutting at the screen's edge must not move the pixels
  // that remain.
  const Case cases[] = {
      {"45 degrees up and left", {5, 5}, {2, 2}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
      {"45 degrees down and left", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      {"a point to itself", {7, 7}, {7, 7}, {{7, 7}}},
      {"shallow slope, one pixel a column",
       {0, 0},
       {5, 2},
       {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"steep slope, one pixel a row", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"diagonal entering the screen at the corner", {-2, -2}, {1, 1}, {{0, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    GraphicsSurface surface = surface_in(ScreenMode::ega);
    draw_line(surface, c.from.x, c.from.y, c.to.x, c.to.y);
    EXPECT_EQ(lit_pixels(surface), c.lit) << c.shows;
  }
}

TEST(Lines, LongestLinesAcrossTheWholeRange) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  // The ends are the limits of the 16-bit range, so their distance, 65535, doesn't fit in 16
  // signed bits itself. The diagonal must still pass exactly through (0, 0) to (199, 199).
  draw_line(surface, -32768, 7, 32767, 7);
  draw_line(surface, -32768, -32768, 32767, 32767);
  EXPECT_EQ(lit_pixels(surface).size(), 640u + 200u - 1u);  // row 7 and the diagonal share (7, 7)
  EXPECT_EQ(pixel_at(surface, 199, 199), 1);
}

TEST(Lines, DrawInTheForegroundAndSetTheDrawingColour) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 4, 0);
  // Set by hand to differ from the foreground, so the test can tell which of the two draw_line
  // uses: the pixel must be 4, and the line must leave 4 here as well.
  surface.drawing_colour = 9;
  draw_line(surface, 0, 0, 3, 0);
  EXPECT_EQ(pixel_at(surface, 3, 0), 4);
  EXPECT_EQ(surface.drawing_colour, 4);
}

TEST(Ellipses, ChartSunMarksLightTheirExactPixels) {
  const PixelSet cga_offsets = {{0, 2}, {0, -2}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2},
                                {2, 0}, {-2, 0}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}};
  PixelSet ega_offsets;
  // One quarter of the outline, mirrored into the other three by the signs. It reaches 4 across
  // and 3 down, the whole numbers nearest to 3.75 and 3.75 * 0.85 = 3.19.
  for (auto [dx, dy] : PixelSet{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {4, 1}, {4, 0}})
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) ega_offsets.insert({sx * dx, sy * dy});
  // Five offsets give four points each. (0, 3) and (4, 0) lie on an axis and give two each, as the
  // set drops the duplicates: 20 + 2 + 2 = 24.
  ASSERT_EQ(ega_offsets.size(), 24u);

  GraphicsSurface cga = surface_in(ScreenMode::cga);
  draw_ellipse(cga, 100, 50, 2.25f, 0.85f);
  EXPECT_EQ(lit_pixels(cga), shifted(cga_offsets, 100, 50));
  // The cursor ends at the centre, not at the last pixel of the outline.
  EXPECT_EQ(cga.cursor.x, 100);
  EXPECT_EQ(cga.cursor.y, 50);

  GraphicsSurface ega = surface_in(ScreenMode::ega);
  draw_ellipse(ega, 200, 100, 3.75f, 0.85f);
  EXPECT_EQ(lit_pixels(ega), shifted(ega_offsets, 200, 100));
}

TEST(Ellipses, CgaEllipseAtAGivenPlace) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_ellipse(surface, 300, 17, 2.25f, 0.85f);
  // The same CGA shape as above, written out as screen coordinates so that the expected pixels
  // don't depend on the shifted helper.
  EXPECT_EQ(lit_pixels(surface), (PixelSet{{299, 15},
                                           {300, 15},
                                           {301, 15},
                                           {298, 16},
                                           {302, 16},
                                           {298, 17},
                                           {302, 17},
                                           {298, 18},
                                           {302, 18},
                                           {299, 19},
                                           {300, 19},
                                           {301, 19}}));
}

TEST(Ellipses, RadiusZeroTallAspectAndClipping) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  // A radius of 0.4 rounds to 0, which still lights the centre pixel and isn't refused as a
  // negative radius is.
  draw_ellipse(surface, 10, 10, 0.4f, 0.85f);
  EXPECT_EQ(lit_pixels(surface), (PixelSet{{10, 10}}));

  // Above 1 the radius is vertical: aspect 2 halves the horizontal distances.
  GraphicsSurface tall = surface_in(ScreenMode::cga);
  draw_ellipse(tall, 50, 50, 2, 2);
  EXPECT_EQ(lit_pixels(tall), shifted({{0, 2},
                                       {0, -2},
                                       {1, 2},
                                       {-1, 2},
                                       {1, -2},
                                       {-1, -2},
                                       {1, 0},
                                       {-1, 0},
                                       {1, 1},
                                       {-1, 1},
                                       {1, -1},
                                       {-1, -1}},
                                      50, 50));

  GraphicsSurface corner = surface_in(ScreenMode::cga);
  // With its centre in the corner, only the quarter with no negative offsets is on the screen. The
  // rest must be dropped and not come out at the opposite edge.
  draw_ellipse(corner, 0, 0, 2.25f, 0.85f);
  EXPECT_EQ(lit_pixels(corner), (PixelSet{{0, 2}, {1, 2}, {2, 0}, {2, 1}}));
}

TEST(Colours, EgaColoursAndTheirLimits) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 14, 63);
  EXPECT_EQ(surface.foreground, 14);
  EXPECT_EQ(surface.background, 63);
  EXPECT_EQ(pixel_value_for_colour(surface, 2), 2);
  // A colour above the mode's highest value is brought down to it: 200 becomes 15 on EGA, and 2
  // becomes 1 on CGA. set_colours is stricter and refuses a foreground of 16.
  EXPECT_EQ(pixel_value_for_colour(surface, 200), 15);

  GraphicsSurface cga = surface_in(ScreenMode::cga);
  EXPECT_EQ(pixel_value_for_colour(cga, 0), 0);
  EXPECT_EQ(pixel_value_for_colour(cga, 2), 1);
}

TEST(Colours, SettingThemLeavesTheDrawingColour) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 2, 0);
  // Still the mode's default of 15: a new foreground reaches the drawing colour only when
  // something is drawn or the screen is cleared.
  EXPECT_EQ(surface.drawing_colour, 15);
}

TEST(TextCursor, InsideTheGridOnly) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  set_text_cursor(surface, 24, 1);
  EXPECT_EQ(surface.text_row, 24);
  EXPECT_EQ(surface.text_column, 1);
  set_text_cursor(surface, 25, 80);
  EXPECT_EQ(surface.text_row, 25);
  EXPECT_EQ(surface.text_column, 80);
  // One half goes up and the other down: 1.5 to 2 and 34.5 to 34. Rounding halves up would give
  // column 35, and cutting them off would give row 1.
  set_text_cursor(surface, 1.5f, 34.5f);  // halves to even
  EXPECT_EQ(surface.text_row, 2);
  EXPECT_EQ(surface.text_column, 34);
}

TEST(Refusals, EachWithItsMessage) {
  struct Case {
    const char* shows;
    // Kept as a function so that each case can run on a new surface in its own mode.
    std::function<void(GraphicsSurface&)> operation;
    ScreenMode mode;
    const char* message;
  };
  // Most limits are crossed by the smallest step, such as foreground 16, background 64 and column
  // 81. The colour limits are tried on EGA because CGA refuses set_colours altogether with the
  // same message, which would hide them. Positions and radii beyond 16 bits give "Overflow"
  // instead: 32767.5 rounds to the even 32768, one too many, and a value that is not a number
  // counts as out of range too.
  const Case cases[] = {
      {"colours on CGA", [](GraphicsSurface& s) { set_colours(s, 1, 0); }, ScreenMode::cga,
       "Illegal function call"},
      {"foreground above 15", [](GraphicsSurface& s) { set_colours(s, 16, 0); }, ScreenMode::ega,
       "Illegal function call"},
      {"background above 63", [](GraphicsSurface& s) { set_colours(s, 1, 64); }, ScreenMode::ega,
       "Illegal function call"},
      {"negative foreground", [](GraphicsSurface& s) { set_colours(s, -1, 0); }, ScreenMode::ega,
       "Illegal function call"},
      {"text cursor column 0", [](GraphicsSurface& s) { set_text_cursor(s, 24, 0); },
       ScreenMode::cga, "Illegal function call"},
      {"text cursor row 26", [](GraphicsSurface& s) { set_text_cursor(s, 26, 1); }, ScreenMode::ega,
       "Illegal function call"},
      {"text cursor column 81", [](GraphicsSurface& s) { set_text_cursor(s, 1, 81); },
       ScreenMode::text, "Illegal function call"},
      {"negative radius", [](GraphicsSurface& s) { draw_ellipse(s, 1, 1, -1, 0.85f); },
       ScreenMode::cga, "Illegal function call"},
      {"a point in text mode",
       [](GraphicsSurface& s) { plot_point(s, 0, 0, PointColour::foreground); }, ScreenMode::text,
       "Illegal function call"},
      {"a line in text mode", [](GraphicsSurface& s) { draw_line(s, 0, 0, 1, 1); },
       ScreenMode::text, "Illegal function call"},
      {"position beyond 16 bits", [](GraphicsSurface& s) { draw_line(s, 0, 0, 32767.5f, 0); },
       ScreenMode::cga, "Overflow"},
      {"position below 16 bits",
       [](GraphicsSurface& s) { plot_point(s, -32769, 0, PointColour::foreground); },
       ScreenMode::ega, "Overflow"},
      {"radius beyond 16 bits", [](GraphicsSurface& s) { draw_ellipse(s, 0, 0, 40000, 1); },
       ScreenMode::ega, "Overflow"},
      {"relative point beyond 16 bits",
       [](GraphicsSurface& s) {
         // 32000 and 1000 each fit in 16 bits, but their sum, 33000, is above 32767, so the new
         // position must be checked and not just the offset.
         plot_point(s, 32000, 0, PointColour::background);
         plot_point_relative(s, 1000, 0, PointColour::background);
       },
       ScreenMode::ega, "Overflow"},
      {"not a number", [](GraphicsSurface& s) { draw_line(s, 0, 0, std::nanf(""), 0); },
       ScreenMode::ega, "Overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    GraphicsSurface surface = surface_in(c.mode);
    expect_failure([&] { c.operation(surface); }, c.message);
  }
}

TEST(Refusals, HalfBelowTheLimitRoundsIntoRange) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  // The range is checked after rounding: -32768.5 is below the limit as given but rounds to the
  // even -32768, which is allowed. The point is off the screen, so the cursor shows the result.
  plot_point(surface, -32768.5f, 32766.5f, PointColour::foreground);
  EXPECT_EQ(surface.cursor.x, -32768);
  EXPECT_EQ(surface.cursor.y, 32766);
}

}  // namespace
