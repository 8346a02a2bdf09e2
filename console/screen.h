#pragma once
// Characters put on the console's screen at its text cursor: to standard output in text mode,
// into the character cells in a graphics mode.
#include <string_view>

#include "console/console.h"

constexpr int scrolling_rows = 24;  // rows 1 to 24 scroll; row 25 is outside

// set_screen_mode() on the console's screen, then show_screen() of it.
void change_screen_mode(Console& console, ScreenMode mode);

// Writes characters at the text cursor, running on to the next row after column 80.
void put_screen_text(Console& console, std::string_view text);
// The cursor goes to column 1 of the next row, scrolling rows 1 to 24 at the bottom.
void end_screen_line(Console& console);
// The terminal itself has shown these characters (the line editor's echo): the cursor moves
// over them, then to the next row when the line was ended, otherwise back up to its end.
void note_terminal_echo(Console& console, std::string_view shown, bool line_ended);
// A graphics mode: the cursor goes back one character and that cell is blanked.
void rub_out_screen_character(Console& console);
// Columns left on the cursor's row (0 to 80).
int screen_columns_left(const Console& console);
