#pragma once
// The terminal on standard output as a screen for pictures: whether it is one, what it can
// show (asked once), its grid of cells, and the bytes of a picture written to it at once.
#include <optional>
#include <string_view>

#include "platform/terminal.h"
#include "platform/terminal_query.h"

struct TerminalGrid {
  int columns = 0;
  int rows = 0;
  int cell_width = 0;   // pixels
  int cell_height = 0;  // pixels
};

// The terminal on standard output, as the display that shows pictures in it holds it.
struct OutputTerminal {
  std::optional<TerminalAbilities> abilities;  // what it answered; none until it is asked
  ConsoleStreams* typed_keys = nullptr;  // where keys typed while it is asked go; none: dropped
};

// Whether standard output is a terminal.
bool output_is_terminal();
// What the terminal on standard output can show, asked once with a short timeout.
TerminalAbilities terminal_abilities(OutputTerminal& terminal);
// A terminal's size is taken as hostile input: the grid is at most this many cells.
constexpr int largest_grid_columns = 1000;
constexpr int largest_grid_rows = 500;

// The terminal's cells and their size in pixels: from the kernel's window size, else from the
// terminal's own reply, else 10 by 20 (a cell beyond largest_cell_pixels counts as unknown);
// 80 columns by 24 rows when the kernel does not know, at most the largest grid.
TerminalGrid output_grid(OutputTerminal& terminal);
// Whether the terminal's font has braille (the Linux console's fonts have block characters
// but no braille).
bool terminal_font_has_braille();
// Writes the bytes to standard output at once, after what the streams hold; a terminal that
// has gone away is written nothing.
void write_to_output(std::string_view text);
// Clears the terminal for a graphics screen and hides its cursor.
void begin_terminal_screen();
// Writes the picture's own removal (a kitty image's deletion), clears the terminal and shows
// the cursor again.
void end_terminal_screen(std::string_view picture_removal);
