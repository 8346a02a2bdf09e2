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
#include <vector>

#include "platform/display.h"
#include "platform/terminal.h"
#include "platform/terminal_image.h"
#include "platform/text_picture.h"

namespace {

constexpr int query_timeout_ms = 250;       // a terminal answers at once, or not at all
constexpr int default_columns = 80;
constexpr int default_rows = 24;
constexpr int default_cell_width = 10;      // pixels, when the terminal does not say
constexpr int default_cell_height = 20;
constexpr int kitty_image_id = 1964;        // the one image this program places
constexpr int default_sixel_colours = 256;  // colour registers, when the terminal does not say
constexpr int most_sixel_colours = 256;     // the most an image of one byte a pixel uses

struct ShownPicture {
  ScreenMode mode = ScreenMode::text;
  std::vector<std::uint8_t> pixels;
  int background = 0;
  TerminalGrid grid;
};

struct TerminalState {
  std::optional<TerminalAbilities> abilities;
  std::optional<ShownPicture> shown;  // what the terminal shows now
};

TerminalState& terminal_state() {
  static TerminalState state;
  return state;
}

// A terminal that has gone away shows nothing.
void write_to_output(std::string_view text) {
  std::cout.flush();
  std::fflush(stdout);
  write_output_directly(text);
}

bool same_terminal(int fd, int other_fd) {
  struct stat one{}, two{};
  return isatty(fd) && fstat(fd, &one) == 0 && fstat(other_fd, &two) == 0 &&
         one.st_rdev == two.st_rdev;
}

TerminalAbilities ask_output_terminal() {
  if (same_terminal(STDIN_FILENO, STDOUT_FILENO)) {
    const TerminalReplies replies = ask_terminal(STDIN_FILENO, query_timeout_ms);
    give_back_input(replies.typed);  // keys typed meanwhile are read where keys are read
    return replies.abilities;
  }
  // Replies come in on the terminal's input even when standard input is not the terminal.
  const char* name = ttyname(STDOUT_FILENO);
  if (name == nullptr) return {};
  const int fd = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  const TerminalAbilities abilities = ask_terminal(fd, query_timeout_ms).abilities;
  close(fd);
  return abilities;
}

TerminalGrid output_grid() {
  TerminalGrid grid{default_columns, default_rows, 0, 0};
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    grid.columns = size.ws_col;
    grid.rows = size.ws_row;
    grid.cell_width = size.ws_xpixel / size.ws_col;
    grid.cell_height = size.ws_ypixel / size.ws_row;
  }
  const TerminalAbilities abilities = terminal_abilities();
  if (grid.cell_width <= 0 || grid.cell_height <= 0) {
    grid.cell_width = abilities.cell_width > 0 ? abilities.cell_width : default_cell_width;
    grid.cell_height = abilities.cell_height > 0 ? abilities.cell_height : default_cell_height;
  }
  return grid;
}

int sixel_colours(const TerminalAbilities& abilities) {
  if (abilities.colour_registers <= 0) return default_sixel_colours;
  return std::min(abilities.colour_registers, most_sixel_colours);
}

// The Linux console's fonts have block characters but no braille.
PictureStyle picture_style() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term).substr(0, 5) == "linux"
             ? PictureStyle::half_blocks
             : PictureStyle::braille;
}

// The picture over every row but the last, which says how the wait goes on.
std::string picture_text(const GraphicsSurface& surface, TerminalPictureKind kind,
                         const TerminalGrid& grid) {
  const TerminalAbilities abilities = terminal_abilities();
  const ImageLimit sixel_limit{abilities.sixel_width, abilities.sixel_height};
  const ImageRect rect =
      terminal_image_rect(grid, kind == TerminalPictureKind::sixel ? sixel_limit : ImageLimit{});
  // A terminal that keeps its sixel limit to itself gets no image it might refuse.
  if (kind == TerminalPictureKind::sixel && !sixel_fits(rect, sixel_limit))
    kind = TerminalPictureKind::text;
  const std::string hint_line =
      "\x1b[" + std::to_string(grid.rows) + ";1H" + std::string(wait_hint);
  if (kind == TerminalPictureKind::text)
    return text_picture_text(text_picture(surface, grid.columns, grid.rows - 1, picture_style())) +
           hint_line;
  if (rect.width <= 0 || rect.height <= 0) return hint_line;
  const std::string image =
      kind == TerminalPictureKind::sixel
          ? sixel_image_text(surface, rect.width, rect.height, sixel_colours(abilities))
          : kitty_image_text(surface, rect.width, rect.height, kitty_image_id);
  return "\x1b[H" + image + hint_line;
}

}  // namespace

bool output_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

TerminalAbilities terminal_abilities() {
  TerminalState& state = terminal_state();
  if (!state.abilities) state.abilities = output_is_terminal() ? ask_output_terminal()
                                                               : TerminalAbilities{};
  return *state.abilities;
}

TerminalPictureKind picture_kind_for(const TerminalAbilities& abilities) {
  if (abilities.kitty) return TerminalPictureKind::kitty;
  if (abilities.sixel) return TerminalPictureKind::sixel;
  return TerminalPictureKind::text;
}

void begin_terminal_screen() {
  terminal_state().shown.reset();
  note_cursor_hidden(true);
  write_to_output("\x1b[0m\x1b[?25l\x1b[H\x1b[2J");
}

void show_terminal_screen(const GraphicsSurface& surface, TerminalPictureKind kind) {
  TerminalState& state = terminal_state();
  ShownPicture picture{surface.mode, surface.pixels, surface.background, output_grid()};
  const bool resized = state.shown && (state.shown->grid.columns != picture.grid.columns ||
                                       state.shown->grid.rows != picture.grid.rows);
  if (state.shown && !resized && state.shown->mode == picture.mode &&
      state.shown->background == picture.background && state.shown->pixels == picture.pixels)
    return;
  std::string text = resized ? "\x1b[0m\x1b[H\x1b[2J" : "";
  text += picture_text(surface, kind, picture.grid);
  write_to_output(text);
  state.shown = std::move(picture);
}

void end_terminal_screen(TerminalPictureKind kind) {
  terminal_state().shown.reset();
  std::string text = kind == TerminalPictureKind::kitty ? kitty_delete_text(kitty_image_id) : "";
  write_to_output(text + "\x1b[0m\x1b[H\x1b[2J\x1b[?25h");
  note_cursor_hidden(false);
}
