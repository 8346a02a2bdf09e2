/*
 * Measures the terminal on standard output and puts picture bytes on it past the stream buffers.
 * output_grid starts from the kernel's window size and fills gaps from terminal_abilities, which
 * keeps its answer in the caller's OutputTerminal. That answer comes over standard input when it
 * is the same terminal, else over a descriptor opened for the question. begin_terminal_screen and
 * end_terminal_screen bracket a picture.
 */
#include "platform/terminal_display.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace {

constexpr int query_timeout_ms = 250;       // a terminal answers at once, or not at all
constexpr int default_columns = 80;
constexpr int default_rows = 24;
constexpr int default_cell_width = 10;      // pixels, when the terminal does not say
constexpr int default_cell_height = 20;

// Compares device numbers, so separately opened descriptors of one terminal match.
bool same_terminal(int fd, int other_fd) {
  struct stat one{}, two{};
  return isatty(fd) && fstat(fd, &one) == 0 && fstat(other_fd, &two) == 0 &&
         one.st_rdev == two.st_rdev;
}

TerminalAbilities ask_output_terminal(OutputTerminal& terminal) {
  if (same_terminal(STDIN_FILENO, STDOUT_FILENO)) {
    const TerminalReplies replies =
        ask_terminal(STDIN_FILENO, query_timeout_ms, query_route_from_environment());
    // Keys typed meanwhile are read where keys are read.
    if (terminal.typed_keys != nullptr) give_back_input(*terminal.typed_keys, replies.typed);
    return replies.abilities;
  }
  // Replies come in on the terminal's input even when standard input is not the terminal.
  const char* name = ttyname(STDOUT_FILENO);
  if (name == nullptr) return {};
  // O_NOCTTY keeps this open from giving the process a controlling terminal.
  const int fd = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  const TerminalAbilities abilities =
      ask_terminal(fd, query_timeout_ms, query_route_from_environment()).abilities;
  close(fd);
  return abilities;
}

}  // namespace

// A terminal that has gone away shows nothing.
void write_to_output(std::string_view text) {
  // Text still buffered must go first, or it would land on top of the picture.
  std::cout.flush();
  std::fflush(stdout);
  write_output_directly(text);
}

TerminalGrid output_grid(OutputTerminal& terminal) {
  TerminalGrid grid{default_columns, default_rows, 0, 0};
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    grid.columns = std::min<int>(size.ws_col, largest_grid_columns);
    grid.rows = std::min<int>(size.ws_row, largest_grid_rows);
    // Divides by the kernel's own count, not the capped one: 9600 pixels over 1200 columns is 8.
    // No pixel size reported gives 0, replaced below.
    grid.cell_width = size.ws_xpixel / size.ws_col;
    grid.cell_height = size.ws_ypixel / size.ws_row;
  }
  const TerminalAbilities abilities = terminal_abilities(terminal);
  if (grid.cell_width <= 0 || grid.cell_height <= 0 || grid.cell_width > largest_cell_pixels ||
      grid.cell_height > largest_cell_pixels) {
    grid.cell_width = abilities.cell_width > 0 ? abilities.cell_width : default_cell_width;
    grid.cell_height = abilities.cell_height > 0 ? abilities.cell_height : default_cell_height;
  }
  return grid;
}

bool output_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

// A failed query is stored too, as empty abilities, so it is not repeated.
TerminalAbilities terminal_abilities(OutputTerminal& terminal) {
  if (!terminal.abilities)
    terminal.abilities = output_is_terminal() ? ask_output_terminal(terminal) : TerminalAbilities{};
  return *terminal.abilities;
}

// An unset TERM counts as having braille.
bool terminal_font_has_braille() {
  const char* term = std::getenv("TERM");
  return term == nullptr || std::string_view(term).substr(0, 5) != "linux";
}

void begin_terminal_screen() {
  // Noted before the bytes go out, and cleared only after the cursor is shown again, so a stop in
  // between still restores it.
  note_cursor_hidden(true);
  write_to_output("\x1b[0m\x1b[?25l\x1b[H\x1b[2J");
}

void end_terminal_screen(std::string_view picture_removal) {
  write_to_output(std::string(picture_removal) + "\x1b[0m\x1b[H\x1b[2J\x1b[?25h");
  note_cursor_hidden(false);
}
