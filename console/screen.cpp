#include "console/screen.h"

#include <algorithm>
#include <string>

#include "console/terminal.h"
#include "console/text_output.h"
#include "gfx/cell_text.h"
#include "gfx/display/display.h"

namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool continues_character(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length in bytes of the UTF-8 character that starts at text[start].
std::size_t character_length(std::string_view text, std::size_t start) {
  std::size_t end = start + 1;
  while (end < text.size() && continues_character(static_cast<unsigned char>(text[end]))) ++end;
  return end - start;
}

// The code point of one UTF-8 character; the replacement character when it is malformed.
char32_t code_point_of(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return lead;
  std::size_t expected = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    expected = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    expected = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    expected = 4;
    value = lead & 0x07;
  }
  if (expected == 0 || character.size() != expected) return replacement_character;
  for (std::size_t i = 1; i < expected; ++i)
    value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return value;
}

// Moves the pixels of character rows 2 to 24 up one row and blanks row 24.
void scroll_graphics_rows(GraphicsSurface& surface) {
  const std::size_t row_bytes = static_cast<std::size_t>(surface.width) * cell_height(surface.mode);
  const std::size_t area_bytes = row_bytes * scrolling_rows;
  if (surface.pixels.size() < area_bytes) return;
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
  surface.text_row = scrolling_rows;
  if (surface.mode != ScreenMode::text) scroll_graphics_rows(surface);
}

}  // namespace

GraphicsSurface& screen() {
  static GraphicsSurface surface;
  return surface;
}

void change_screen_mode(ScreenMode mode) {
  set_screen_mode(screen(), mode);
  show_screen(screen());
}

void put_screen_text(std::string_view text) {
  GraphicsSurface& surface = screen();
  const bool text_mode = surface.mode == ScreenMode::text;
  if (text_mode) check_interrupt("writing to the console");
  std::string output;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t length = character_length(text, start);
    const std::string_view character = text.substr(start, length);
    start += length;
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
  if (text_mode) write_console_bytes(output);
}

void end_screen_line() {
  GraphicsSurface& surface = screen();
  if (surface.mode == ScreenMode::text) {
    check_interrupt("writing to the console");
    write_console_bytes("\n");
  }
  next_row(surface);
}

void note_terminal_echo(std::string_view shown, bool line_ended) {
  GraphicsSurface& surface = screen();
  for (std::size_t start = 0; start < shown.size(); start += character_length(shown, start)) {
    if (surface.text_column > console_columns) next_row(surface);
    ++surface.text_column;
  }
  if (line_ended) {
    next_row(surface);
    return;
  }
  // The terminal has ended the line: go back up to where the echo stopped.
  write_console_bytes("\x1b[A\x1b[" + std::to_string(surface.text_column) + "G");
}

void rub_out_screen_character() {
  GraphicsSurface& surface = screen();
  if (surface.text_column > 1) {
    surface.text_column = std::min(surface.text_column - 1, console_columns);
  } else if (surface.text_row > 1) {
    --surface.text_row;
    surface.text_column = console_columns;
  }
  draw_cell_character(surface, surface.text_row, surface.text_column, U' ');
}

int screen_columns_left() {
  return std::max(0, console_columns + 1 - screen().text_column);
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t start = 0; start < text.size(); start += character_length(text, start)) ++count;
  return count;
}

std::string_view first_characters(std::string_view text, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t kept = 0; kept < n && start < text.size(); ++kept)
    start += character_length(text, start);
  return text.substr(0, start);
}
