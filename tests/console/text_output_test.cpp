// Console text as the 80-column screen shows it: print zones, the fit rule, line ends, clearing.
#include "console/text_output.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/cell_text.h"
#include "tests/support/console_capture.h"

namespace {

// Each test makes its writes inside a lambda handed to captured_console and compares the returned
// string with the exact characters expected, padding included. The writes of one lambda share the
// console's cursor, so what a call puts out depends on the column the calls before it left. The
// text-mode tests fill the 80 columns up to a chosen point and then write the item under test. The
// graphics-mode tests at the end expect that string to be empty and compare the pixels with a
// surface drawn cell by cell.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Zones are 14 columns wide: "1990" takes 4 and is padded with 10 blanks, "06" takes 2 and is
// padded with 12, so the items start at columns 1, 15 and 29.
TEST(ConsoleText, PrintZonesOfTheDateLine) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, "1990", ItemEnding::next_zone);
    write_text(console, console_channel, "06", ItemEnding::next_zone);
    write_text(console, console_channel, "14", ItemEnding::new_line);
  });
  EXPECT_EQ(output, "1990" + blanks(10) + "06" + blanks(12) + "14\n");
}

TEST(ConsoleText, ZoneAtTheEndOfTheLineEndsIt) {
  // 60 characters: the next zone starts at column 71 and only 20 columns are left, fewer than
  // its 10 blanks plus a whole zone: the line is ended instead.
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, std::string(60, 'a'), ItemEnding::next_zone);
    write_text(console, console_channel, "b", ItemEnding::next_zone);
    write_text(console, console_channel, "c", ItemEnding::new_line);
  });
  // After the line end "b" stands at column 1, so its own zone ending pads 13 blanks and "c" lands
  // at column 15.
  EXPECT_EQ(output, std::string(60, 'a') + "\n" + "b" + blanks(13) + "c\n");
}

// After 14 characters the cursor is already at column 15, the start of a zone, yet the ending
// still moves on to the next one: 14 blanks, and "b" at column 29.
TEST(ConsoleText, ItemEndingExactlyAtAZoneEndSkipsAZone) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, std::string(14, 'a'), ItemEnding::next_zone);
    write_text(console, console_channel, "b", ItemEnding::new_line);
  });
  EXPECT_EQ(output, std::string(14, 'a') + blanks(14) + "b\n");
}

TEST(ConsoleText, TextThatDoesNotFitStartsANewLine) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, std::string(70, 'a'), ItemEnding::same_line);
    write_text(console, console_channel, std::string(11, 'b'), ItemEnding::same_line);  // 10 columns left
    // An empty text needs no columns, so this call only ends the line.
    write_text(console, console_channel, "", ItemEnding::new_line);
  });
  EXPECT_EQ(output, std::string(70, 'a') + "\n" + std::string(11, 'b') + "\n");
}

// The number is written as " 12 ", with a blank in the sign's place and one behind. Without the
// trailing blank it would fill the 3 free columns exactly, so this width shows that the blank
// counts in the fit.
TEST(ConsoleText, NumberFitsWithItsTrailingBlank) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, std::string(77, 'a'), ItemEnding::same_line);
    write_number(console, console_channel, 12.0f, ItemEnding::new_line);  // " 12 " needs 4 of 3 columns
  });
  EXPECT_EQ(output, std::string(77, 'a') + "\n 12 \n");
}

// Text longer than a whole line cannot be helped by a new one. It starts at column 1 with no line
// end before it and breaks after every 80 characters: 80, 80 and 10 make the 170.
TEST(ConsoleText, LongTextRunsOnOverTheFollowingLines) {
  const std::string output = captured_console(
      [](Console& console) { write_text(console, console_channel, std::string(170, 'x'), ItemEnding::new_line); });
  EXPECT_EQ(output, std::string(80, 'x') + "\n" + std::string(80, 'x') + "\n" +
                        std::string(10, 'x') + "\n");
}

// Filling column 80 and then asking for a new line must give one line end, not a wrap followed by
// an empty line.
TEST(ConsoleText, AFullLineEndsOnce) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, std::string(80, 'x'), ItemEnding::new_line);
    write_text(console, console_channel, "next", ItemEnding::new_line);
  });
  EXPECT_EQ(output, std::string(80, 'x') + "\nnext\n");
}

// "Zürich" is 6 characters but 7 bytes in UTF-8. Padding to column 15 takes 8 blanks; counting
// bytes would give 7.
TEST(ConsoleText, UtfEightCharacterIsOneColumn) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, "Zürich", ItemEnding::next_zone);
    write_text(console, console_channel, "°", ItemEnding::new_line);
  });
  EXPECT_EQ(output, "Zürich" + blanks(8) + "°\n");
}

// The field is 7 characters wide, "   5.75", and only 4 columns are left. It is not moved to a new
// line as a whole: "   5" fills the line and ".75" runs on below.
TEST(ConsoleText, NumberFieldHasNoEndingAndNoFitCheck) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, std::string(76, 'a'), ItemEnding::same_line);
    write_number_field(console, console_channel, 5.75f, "####.##");
    write_text(console, console_channel, "", ItemEnding::new_line);
  });
  EXPECT_EQ(output, std::string(76, 'a') + "   5" + "\n" + ".75\n");
}

TEST(ConsoleText, ClearingWritesAFormFeed) {
  const std::string output = captured_console([](Console& console) {
    write_text(console, console_channel, "abc", ItemEnding::same_line);
    clear_text_screen(console);
    EXPECT_EQ(console.screen.text_column, 1);
    EXPECT_EQ(console.screen.text_row, 1);
    // 78 characters fit only if the column really went back to 1. Had it stayed at 4 after "abc",
    // 77 columns would be left and a line end would come before the text.
    write_text(console, console_channel, std::string(78, 'd'), ItemEnding::new_line);
  });
  EXPECT_EQ(output, "abc\f" + std::string(78, 'd') + "\n");
}

// A positive number has a blank where a negative one has its minus, and both end in a blank. A
// fraction is written without the zero before its point.
TEST(ConsoleText, FreeNumbersFollowOneAnother) {
  const std::string output = captured_console([](Console& console) {
    write_number(console, console_channel, 5.0f, ItemEnding::same_line);
    write_number(console, console_channel, -0.25f, ItemEnding::new_line);
  });
  EXPECT_EQ(output, " 5 -.25 \n");
}

}  // namespace

namespace {

TEST(ConsoleText, GraphicsModeDrawsIntoTheCellsOnly) {
  GraphicsSurface expected;
  set_screen_mode(expected, ScreenMode::cga);
  draw_cell_character(expected, 1, 1, U'K');
  draw_cell_character(expected, 1, 2, U'°');
  draw_cell_character(expected, 2, 1, U'x');
  draw_cell_character(expected, 24, 80, U'y');
  // The console is declared outside the lambda so that its pixels can still be compared after the
  // capture has ended.
  Console console;
  const std::string output = captured_console(console, [](Console& console) {
    set_screen_mode(console.screen, ScreenMode::cga);
    write_text(console, console_channel, "K°", ItemEnding::new_line);
    write_text(console, console_channel, "x", ItemEnding::same_line);
    set_text_cursor(console.screen, 24, 80);
    write_text(console, console_channel, "y", ItemEnding::same_line);
    // Column 81 means the row is full but not yet ended. Moving on at once from row 24 would
    // scroll the picture and shift the cells drawn before.
    EXPECT_EQ(console.screen.text_column, 81);
  });
  EXPECT_EQ(output, "");
  EXPECT_TRUE(console.screen.pixels == expected.pixels);
}

// "a" is written on row 23 and "b" on row 24. Ending row 24 moves them up to rows 22 and 23, and
// the cursor stays on row 24 for "c".
TEST(ConsoleText, GraphicsModeScrollsRowsOneTo24) {
  GraphicsSurface expected;
  set_screen_mode(expected, ScreenMode::ega);
  draw_cell_character(expected, 22, 1, U'a');
  draw_cell_character(expected, 23, 1, U'b');
  draw_cell_character(expected, 24, 1, U'c');
  Console console;
  const std::string output = captured_console(console, [](Console& console) {
    set_screen_mode(console.screen, ScreenMode::ega);
    set_text_cursor(console.screen, 23, 1);
    write_text(console, console_channel, "a", ItemEnding::new_line);
    write_text(console, console_channel, "b", ItemEnding::new_line);  // row 24 ends: rows scroll up
    write_text(console, console_channel, "c", ItemEnding::same_line);
  });
  EXPECT_EQ(output, "");
  EXPECT_EQ(console.screen.text_row, 24);
  EXPECT_TRUE(console.screen.pixels == expected.pixels);
}

}  // namespace
