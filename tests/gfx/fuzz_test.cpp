// Random move strings and coordinates: each either draws or fails with its message, and what
// it draws follows the pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "base/failure.h"
#include "gfx/move_string.h"
#include "tests/support/lit_pixels.h"

namespace {

constexpr int fuzz_rounds = 3000;

// Source of the random input and of the checks shared by the tests. GoogleTest builds a new
// fixture for each test, so each starts from the same seed and its input does not depend on which
// tests ran before. Adding or removing a draw shifts all later input of that test.
class Fuzz : public ::testing::Test {
 protected:
  std::mt19937 random{20240611};

  // Both ends are included, and low must not exceed high.
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool chance(int percent) { return between(1, 100) <= percent; }
  ScreenMode any_graphics_mode() { return chance(50) ? ScreenMode::cga : ScreenMode::ega; }

  // A coordinate near the screen most of the time, anywhere in 16 bits otherwise.
  int position() { return chance(70) ? between(-50, 700) : between(-32768, 32767); }

  // A number a caller might hand the surface: whole, halves, fractions, huge, not a number.
  float number() {
    // Values 4 to 9 reach the default, so six in ten numbers lie on or near the screen and the
    // rest are special cases.
    switch (between(0, 9)) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return chance(50) ? std::numeric_limits<float>::infinity() : -1e30f;
      case 2: return static_cast<float>(between(-40000, 40000));
      // Odd numerators give exact halves, such as 7 / 2.0f = 3.5, which test how ties are rounded.
      case 3: return between(-1400, 1400) / 2.0f;
      default: return std::uniform_real_distribution<float>(-100, 800)(random);
    }
  }

  // The lit pixels of the box from (x1, y1) to (x2, y2) that lies on the screen, which is then
  // blanked again, so that one surface serves many rounds.
  static PixelSet take_box(GraphicsSurface& surface, int x1, int y1, int x2, int y2) {
    PixelSet lit;
    // The box is clipped to the surface, so a pen far outside gives an empty set instead of a read
    // out of range.
    for (int y = std::max(y1, 0); y <= std::min(y2, surface.height - 1); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, surface.width - 1); ++x)
        if (pixel_at(surface, x, y) != 0) {
          lit.insert({x, y});
          // Only the box is blanked: a pixel lit outside it stays lit until blank() looks at the
          // whole surface after the last round.
          light_pixel(surface, x, y, 0);
        }
    return lit;
  }

  static bool blank(const GraphicsSurface& surface) {
    return std::all_of(surface.pixels.begin(), surface.pixels.end(), [](auto v) { return v == 0; });
  }

  // A failed ASSERT leaves only this helper; the calling test records the failure and continues
  // its loop.
  void check_cursor(const GraphicsSurface& surface) {
    ASSERT_GE(surface.cursor.x, -32768);
    ASSERT_LE(surface.cursor.x, 32767);
    ASSERT_GE(surface.cursor.y, -32768);
    ASSERT_LE(surface.cursor.y, 32767);
  }

  void check_surface(const GraphicsSurface& surface) {
    int highest = surface.mode == ScreenMode::cga ? 1 : 15;
    // max_element of an empty range returns the end, which must not be dereferenced; a surface
    // without pixels skips the check.
    if (!surface.pixels.empty()) {
      ASSERT_LE(*std::max_element(surface.pixels.begin(), surface.pixels.end()), highest);
    }
    ASSERT_GE(surface.cursor.x, -32768);
    ASSERT_LE(surface.cursor.x, 32767);
    ASSERT_GE(surface.cursor.y, -32768);
    ASSERT_LE(surface.cursor.y, 32767);
  }
};

// Anything at all: command letters, digits, signs, separators, blanks and other bytes.
TEST_F(Fuzz, ArbitraryMoveStringsDrawOrAreRefused) {
  using namespace std::string_literals;
  // The s suffix makes a string of the literal's full length; without it the text would end at the
  // \0 and the last two bytes would not be drawn.
  const std::string alphabet = "UDLRwEFGHudlrefghBbCc0123456789+-;, \t.MXmn\0\xFF\xC3"s;
  int refused = 0;
  GraphicsSurface surfaces[] = {surface_in(ScreenMode::cga), surface_in(ScreenMode::ega)};
  for (int round = 0; round < fuzz_rounds; ++round) {
    GraphicsSurface& surface = surfaces[between(0, 1)];
    // The cursor is set afresh each round, while pixels and drawing colour carry over from earlier
    // strings.
    surface.cursor = {position(), position()};
    std::string commands;
    for (int length = between(0, 24); length > 0; --length)
      commands +=
          alphabet[static_cast<std::size_t>(between(0, static_cast<int>(alphabet.size()) - 1))];
    try {
      draw_move_string(surface, commands);
    } catch (const Failure& failure) {
      ASSERT_EQ(failure.message, "Illegal function call") << commands;
      ++refused;
    }
    // Checked after a refusal too, since the commands before the refused one may have moved the
    // pen.
    check_cursor(surface);
  }
  for (const GraphicsSurface& surface : surfaces) check_surface(surface);
  // Both outcomes must occur; otherwise the alphabet would no longer exercise the drawing or the
  // refusals.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, fuzz_rounds);
}

// Well-formed move strings, written in every allowed way, against the pen followed step by step.
TEST_F(Fuzz, WellFormedMoveStringsLightThePensPath) {
  const std::string letters = "UDLREFGH";
  // Same order as the letters, with y growing downwards: U is (0, -1) and E is (1, -1). Changing
  // one list means changing the other.
  const int steps[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  auto blanks = [&] {
    return std::string(static_cast<std::size_t>(between(0, 1)), chance(50) ? ' ' : '\t');
  };
  GraphicsSurface surfaces[] = {surface_in(ScreenMode::cga), surface_in(ScreenMode::ega)};
  for (int round = 0; round < fuzz_rounds; ++round) {
    GraphicsSurface& surface = surfaces[between(0, 1)];
    PixelPoint pen{between(-20, 660), between(-20, 370)};
    PixelPoint low = pen, high = pen;  // the box the pen stays in
    surface.cursor = pen;
    // A C command of an earlier round may have left another colour.
    surface.drawing_colour = surface.foreground;
    PixelSet expected;
    std::string commands;
    bool no_draw = false;
    for (int command = between(1, 12); command > 0; --command) {
      if (chance(15)) {
        commands += chance(50) ? "B" : "b";
        no_draw = true;
        // B is no movement, so the flag waits for the next one, across any C commands, and is
        // dropped if the string ends first.
        continue;
      }
      if (chance(10)) {
        // Colour 0 is left out: its pixels would look unlit and be missing from the box taken
        // below.
        commands += (chance(50) ? "C" : "c") + blanks() + std::to_string(between(1, 20));
        continue;
      }
      int which = between(0, 7);
      char letter = letters[static_cast<std::size_t>(which)];
      commands += chance(50) ? letter : static_cast<char>(letter - 'A' + 'a');
      int count = 1;
      if (chance(80)) {
        count = between(-60, 60);
        std::string digits = std::to_string(std::abs(count));
        if (count < 0)
          commands += blanks() + "-";
        else if (chance(20))
          commands += "+";
        // Blanks may stand between digits, so "1 2" is the count 12.
        for (char digit : digits) commands += blanks() + digit;
        if (chance(30)) commands += blanks() + ";";
      } else if (chance(30)) {
        commands += ";";
      }
      commands += blanks();
      // Starting at 0 and including the count lights both ends: U-3 from y 10 lights y 10, 11, 12
      // and 13, and a count of 0 lights the pen's own pixel.
      for (int k = 0; k <= std::abs(count); ++k) {
        int sign = count < 0 ? -1 : 1;
        int x = pen.x + sign * k * steps[which][0];
        int y = pen.y + sign * k * steps[which][1];
        if (!no_draw && x >= 0 && y >= 0 && x < surface.width && y < surface.height)
          expected.insert({x, y});
      }
      // The pen moves in full even when the movement is blank or runs off the screen.
      pen = {pen.x + count * steps[which][0], pen.y + count * steps[which][1]};
      // Movements are straight, so their end points are enough to bound all the pixels between.
      low = {std::min(low.x, pen.x), std::min(low.y, pen.y)};
      high = {std::max(high.x, pen.x), std::max(high.y, pen.y)};
      no_draw = false;
    }
    ASSERT_NO_THROW(draw_move_string(surface, commands)) << commands;
    // Also blanks the path, which the next round on this surface relies on.
    ASSERT_EQ(take_box(surface, low.x, low.y, high.x, high.y), expected) << commands;
    ASSERT_EQ(surface.cursor.x, pen.x) << commands;
    ASSERT_EQ(surface.cursor.y, pen.y) << commands;
  }
  for (const GraphicsSurface& surface : surfaces) EXPECT_TRUE(blank(surface));  // nothing strayed
}

// Every surface operation with arbitrary numbers: it draws or fails with one of its messages.
TEST_F(Fuzz, SurfaceOperationsDrawOrAreRefused) {
  GraphicsSurface surfaces[] = {surface_in(ScreenMode::text), surface_in(ScreenMode::cga),
                                surface_in(ScreenMode::ega)};
  for (int round = 0; round < fuzz_rounds; ++round) {
    // About one round in twenty uses the text surface, the others a graphics one.
    GraphicsSurface& surface = surfaces[chance(5) ? 0 : between(1, 2)];
    for (int operation = 0; operation < 4; ++operation) {
      try {
        switch (between(0, 5)) {
          case 0: plot_point(surface, number(), number(), PointColour::foreground); break;
          case 1: plot_point_relative(surface, number(), number(), PointColour::background); break;
          case 2: draw_line(surface, number(), number(), number(), number()); break;
          // The divisors scale numbers to what each operation takes, here radii up to about 200
          // and ratios up to 8; NaN and infinity survive the division.
          case 3: draw_ellipse(surface, number(), number(), number() / 4, number() / 100); break;
          case 4: set_colours(surface, number() / 20, number() / 5); break;
          case 5: set_text_cursor(surface, number() / 10, number() / 5); break;
        }
      } catch (const Failure& failure) {
        ASSERT_TRUE(failure.message == "Illegal function call" || failure.message == "Overflow")
            << failure.message;
      }
      // The text cursor must stay in the 25 by 80 grid after every operation, refused ones
      // included.
      ASSERT_GE(surface.text_row, 1);
      ASSERT_LE(surface.text_row, 25);
      ASSERT_GE(surface.text_column, 1);
      ASSERT_LE(surface.text_column, 80);
      check_cursor(surface);
    }
  }
  for (const GraphicsSurface& surface : surfaces) check_surface(surface);
}

// Lines between whole points on the screen light both ends and one pixel per step of the
// longer direction; ellipses are symmetric about their centre.
TEST_F(Fuzz, LinesAndEllipsesKeepTheirShape) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  for (int round = 0; round < fuzz_rounds; ++round) {
    int x1 = between(0, 639), y1 = between(0, 349);
    // Clamping keeps the second end on the screen, so no pixel is clipped and the count below is
    // exact.
    int x2 = std::clamp(x1 + between(-80, 80), 0, 639),
        y2 = std::clamp(y1 + between(-80, 80), 0, 349);
    draw_line(surface, x1, y1, x2, y2);
    // The ends are read first, because taking the box blanks them.
    ASSERT_EQ(pixel_at(surface, x1, y1), 15);
    ASSERT_EQ(pixel_at(surface, x2, y2), 15);
    PixelSet line =
        take_box(surface, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    // From (10, 10) to (13, 20) the longer direction has 10 steps, hence 11 pixels.
    ASSERT_EQ(line.size(), std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1u);

    // With r at most 90 the box stays within x 10 to 630 and y 10 to 340, so clipping cannot spoil
    // the symmetry.
    int xc = between(100, 540), yc = between(100, 250), r = between(0, 90);
    draw_ellipse(surface, xc, yc, r, between(1, 300) / 100.0f);
    // A box of r each way must hold the outline for every ratio from 0.01 to 3; anything beyond it
    // would fail the blank check at the end.
    PixelSet outline = take_box(surface, xc - r, yc - r, xc + r, yc + r);
    ASSERT_FALSE(outline.empty());
    for (auto [x, y] : outline) {
      // Mirrored about the centre: with xc 100, a pixel at x 97 needs one at x 103.
      ASSERT_TRUE(outline.contains({2 * xc - x, y}));
      ASSERT_TRUE(outline.contains({x, 2 * yc - y}));
    }
  }
  EXPECT_TRUE(blank(surface));  // nothing lit outside the boxes
}

}  // namespace
