/*
 * Puts text at the cursor kept in the console's GraphicsSurface. In text mode the characters go
 * out as bytes and the stored row and column merely track the terminal's cursor; in a graphics
 * mode they are drawn into the surface's cells. Both share one wrapping rule: the column may rest
 * at 81 after a full row, and next_row() runs when a further character arrives or the line is
 * ended.
 */
#include "console/screen.h"

#include <algorithm>
#include <string>

#include "base/utf8.h"
#include "console/text_output.h"
#include "gfx/cell_text.h"
#include "console/display.h"
#include "platform/terminal.h"

namespace {

// Moves the pixels of character rows 2 to 24 up one row and blanks row 24.
void scroll_graphics_rows(GraphicsSurface& surface) {
  const std::size_t row_bytes = static_cast<std::size_t>(surface.width) * cell_height(surface.mode);
  const std::size_t area_bytes = row_bytes * scrolling_rows;
  // A pixel buffer shorter than 24 rows is left as it is, since the copy below would run past its
  // end.
  if (surface.pixels.size() < area_bytes) return;
  // Source and destination overlap; a forward copy is right because the destination starts first.
  std::copy(surface.pixels.begin() + row_bytes, surface.pixels.begin() + area_bytes,
            surface.pixels.begin());
  std::fill(surface.pixels.begin() + (area_bytes - row_bytes), surface.pixels.begin() + area_bytes,
            0);
}

// The cursor's row moves down one; at the bottom of the scrolling area the rows scroll.
void next_row(GraphicsSurface& surface) {
  surface.text_column = 1;
  if (surface.text_row < scrolling_rows) {
    ++surface.text_row;
    return;
  }
  // From row 24 or below the cursor ends on row 24. In text mode the terminal scrolls itself, so
  // no pixels are moved.
  surface.text_row = scrolling_rows;
  if (surface.mode != ScreenMode::text) scroll_graphics_rows(surface);
}

}  // namespace

void change_screen_mode(Console& console, ScreenMode mode) {
  set_screen_mode(console.screen, mode);
  show_screen(console.display, console.screen);
}

// Whether the text is all ASCII: one byte a character.
bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void put_screen_text(Console& console, std::string_view text) {
  GraphicsSurface& surface = console.screen;
  const bool text_mode = surface.mode == ScreenMode::text;
  if (text_mode) check_interrupt("writing to the console");
  // The common case, a text that fits on the row, goes out as it is.
  if (text_mode && surface.text_column + static_cast<int>(text.size()) <= console_columns + 1 &&
      is_ascii(text)) {
    // 80 characters from column 1 still pass (1 + 80 <= 81) and leave the column at 81 with no
    // newline sent.
    write_console_bytes(console.streams, text);
    surface.text_column += static_cast<int>(text.size());
    return;
  }
  std::string output;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t length = character_length(text, start);
    const std::string_view character = text.substr(start, length);
    start += length;
    // Wrapping before a character rather than after one keeps a text that exactly fills the row
    // from being followed by an empty row when end_screen_line() comes next.
    if (surface.text_column > console_columns) {
      if (text_mode) output += '\n';
      next_row(surface);
    }
    if (text_mode)
      output += character;
    else
      draw_cell_character(surface, surface.text_row, surface.text_column, code_point_of(character));
    ++surface.text_column;
  }
  if (text_mode) write_console_bytes(console.streams, output);
}

void end_screen_line(Console& console) {
  GraphicsSurface& surface = console.screen;
  if (surface.mode == ScreenMode::text) {
    check_interrupt("writing to the console");
    write_console_bytes(console.streams, "\n");
  }
  next_row(surface);
}

void note_terminal_echo(Console& console, std::string_view shown, bool line_ended) {
  GraphicsSurface& surface = console.screen;
  // Follows the wrapping of put_screen_text() without writing anything, as the characters are on
  // the terminal already.
  for (std::size_t start = 0; start < shown.size(); start += character_length(shown, start)) {
    if (surface.text_column > console_columns) next_row(surface);
    ++surface.text_column;
  }
  if (line_ended) {
    next_row(surface);
    return;
  }
  // The terminal has ended the line: go back up to where the echo stopped.
  write_console_bytes(console.streams, "\x1b[A\x1b[" + std::to_string(surface.text_column) + "G");
}

void rub_out_screen_character(Console& console) {
  GraphicsSurface& surface = console.screen;
  if (surface.text_column > 1) {
    // Column 81, past a full row, goes back to 80. From column 1 the cursor moves to column 80 of
    // the row above; at row 1, column 1 it stays and that cell is blanked.
    surface.text_column = std::min(surface.text_column - 1, console_columns);
  } else if (surface.text_row > 1) {
    --surface.text_row;
    surface.text_column = console_columns;
  }
  draw_cell_character(surface, surface.text_row, surface.text_column, U' ');
}

int screen_columns_left(const Console& console) {
  return std::max(0, console_columns + 1 - console.screen.text_column);
}
