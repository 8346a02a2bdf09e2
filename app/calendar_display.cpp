#include "app/calendar_display.h"

#include <algorithm>
#include <iostream>

#include "gfx/calendar_drawing.h"
#include "console/terminal_image.h"
#include "console/terminal_screen.h"
#include "planner/calendar_text.h"
#include "platform/image_protocols.h"
#include "platform/terminal_display.h"

namespace {

constexpr int default_columns = 80;       // when standard output is no terminal
constexpr int kitty_calendar_id = 1965;   // the calendar's kitty image

// The terminal's pixels less its last row, within what the terminal takes and the calendar's
// own limits: the picture is drawn at that size, not scaled.
PlotSize terminal_plot_size(const TerminalGrid& grid, const TerminalAbilities& abilities,
                            TerminalPictureKind kind) {
  int width = grid.columns * grid.cell_width;
  int height = (grid.rows - 1) * grid.cell_height;
  if (kind == TerminalPictureKind::sixel) {
    const ImageLimit limit = abilities.sixel_width > 0
                                 ? ImageLimit{abilities.sixel_width, abilities.sixel_height}
                                 : unreported_sixel_limit;
    width = std::min(width, limit.width);
    height = std::min(height, limit.height);
  }
  width = std::clamp(std::min(width, largest_terminal_image), smallest_plot.width, largest_plot.width);
  height = std::clamp(std::min(height, largest_terminal_image), smallest_plot.height,
                      largest_plot.height);
  return {width, height};
}

// The picture's bytes for the terminal, the cursor left on the line under it; empty when it
// cannot be made.
std::string terminal_picture(const CalendarPlot& plot, const TerminalGrid& grid,
                             const TerminalAbilities& abilities, TerminalPictureKind kind) {
  const PlotSize size = terminal_plot_size(grid, abilities, kind);
  std::string error;
  const RgbImage image = calendar_image(plot, size, error);
  if (image.width == 0) return {};
  if (kind == TerminalPictureKind::sixel) {
    const std::string sixel =
        sixel_text_of(indexed_image(image, sixel_colour_registers(abilities)));
    return sixel.empty() ? sixel : sixel + "\n";
  }
  const std::string kitty =
      kitty_text_of(indexed_png_bytes(indexed_image(image, 256)), kitty_calendar_id);
  const int rows = (size.height + grid.cell_height - 1) / grid.cell_height;
  return kitty + std::string(static_cast<std::size_t>(rows), '\n');
}

}  // namespace

void show_calendar(const CalendarPlot& plot) {
  std::cout.flush();
  if (!output_is_terminal()) {
    std::cout << calendar_text(plot, default_columns);
    return;
  }
  OutputTerminal terminal;  // the calendar is shown once, with no console
  const TerminalGrid grid = output_grid(terminal);
  const TerminalAbilities abilities = terminal_abilities(terminal);
  const TerminalPictureKind kind = picture_kind_for(abilities);
  if (kind == TerminalPictureKind::sixel && !sixel_encoder_available()) {
    std::cout << calendar_text(plot, grid.columns) << std::flush;
    return;
  }
  const std::string picture =
      kind == TerminalPictureKind::text ? std::string() : terminal_picture(plot, grid, abilities, kind);
  if (picture.empty())
    std::cout << calendar_text(plot, grid.columns) << std::flush;
  else
    write_to_output(picture);
}
