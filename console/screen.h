#pragma once
// The program's one screen: text mode for the console, CGA or EGA for the chart. Its text_row
// and text_column are the console's text cursor in every mode. Right after the 80th character
// of a row, text_column is 81: the row is full and the next character starts the next row.
#include <cstddef>
#include <string_view>

#include "gfx/surface.h"

constexpr int scrolling_rows = 24;  // rows 1 to 24 scroll; row 25 is outside

GraphicsSurface& screen();

// set_screen_mode() on the screen, then show_screen() of it.
void change_screen_mode(ScreenMode mode);

// Writes characters at the text cursor, running on to the next row after column 80: to
// standard output in text mode, into the character cells in a graphics mode.
void put_screen_text(std::string_view text);
// The cursor goes to column 1 of the next row, scrolling rows 1 to 24 at the bottom.
void end_screen_line();
// The terminal itself has shown these characters (the line editor's echo): the cursor moves
// over them, then to the next row when the line was ended, otherwise back up to its end.
void note_terminal_echo(std::string_view shown, bool line_ended);
// A graphics mode: the cursor goes back one character and that cell is blanked.
void rub_out_screen_character();
// Columns left on the cursor's row (0 to 80).
int screen_columns_left();

// Characters of a UTF-8 text: each byte that does not continue a character counts once.
std::size_t character_count(std::string_view text);
// The first n characters of a UTF-8 text.
std::string_view first_characters(std::string_view text, std::size_t n);
