/*
 * Keeps the terminal's picture in step with a graphics surface. Callers choose a kind with
 * picture_kind_for(), begin, show as often as they like, then end with the same kind.
 * TerminalScreen::shown holds a copy of what was last drawn; showing compares against it to skip
 * unchanged screens and to notice a resized terminal, and both begin and end clear it.
 */
#include "console/terminal_screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/display.h"
#include "console/terminal_image.h"
#include "gfx/text_picture.h"
#include "platform/image_protocols.h"
#include "platform/terminal_display.h"

namespace {

constexpr int kitty_image_id = 1964;        // the one image this program places


PictureStyle picture_style() {
  return terminal_font_has_braille() ? PictureStyle::braille : PictureStyle::half_blocks;
}

// The picture over every row but the last, which says how the wait goes on.
std::string picture_text(const GraphicsSurface& surface, TerminalPictureKind kind,
                         const TerminalGrid& grid, const TerminalAbilities& abilities) {
  // The sixel limit bounds the size for sixel alone; a kitty image is bounded by the grid and
  // largest_terminal_image.
  const ImageLimit sixel_limit{abilities.sixel_width, abilities.sixel_height};
  const ImageRect rect =
      terminal_image_rect(grid, kind == TerminalPictureKind::sixel ? sixel_limit : ImageLimit{});
  // A terminal that keeps its sixel limit to itself gets no image it might refuse.
  if (kind == TerminalPictureKind::sixel && !sixel_fits(rect, sixel_limit))
    kind = TerminalPictureKind::text;
  // Moves to column 1 of the last row, the one the picture leaves free.
  const std::string hint_line =
      "\x1b[" + std::to_string(grid.rows) + ";1H" + std::string(wait_hint);
  if (kind == TerminalPictureKind::text)
    return text_picture_text(text_picture(surface, grid.columns, grid.rows - 1, picture_style())) +
           hint_line;
  // A grid with no room for an image, such as one that reports no cell size, still gets its hint.
  if (rect.width <= 0 || rect.height <= 0) return hint_line;
  const std::string image =
      kind == TerminalPictureKind::sixel
          ? sixel_image_text(surface, rect.width, rect.height, sixel_colour_registers(abilities))
          : kitty_image_text(surface, rect.width, rect.height, kitty_image_id);
  return "\x1b[H" + image + hint_line;
}

}  // namespace

TerminalPictureKind picture_kind_for(const TerminalAbilities& abilities) {
  if (abilities.kitty) return TerminalPictureKind::kitty;
  if (abilities.sixel) return TerminalPictureKind::sixel;
  return TerminalPictureKind::text;
}

void begin_terminal_picture(TerminalScreen& screen) {
  // Forgetting the last picture makes the next show_terminal_picture() draw even an identical
  // surface, which the cleared terminal needs.
  screen.shown.reset();
  begin_terminal_screen();
}

void show_terminal_picture(TerminalScreen& screen, const GraphicsSurface& surface,
                           TerminalPictureKind kind) {
  std::optional<ShownPicture>& shown = screen.shown;
  // The pixels are copied, because the caller may go on drawing on the surface before the next
  // comparison.
  ShownPicture picture{surface.mode, surface.pixels, surface.background,
                       output_grid(screen.output)};
  // With nothing shown yet there is no old grid to differ from, so a first picture does not count
  // as a resize.
  const bool resized = shown && (shown->grid.columns != picture.grid.columns ||
                                 shown->grid.rows != picture.grid.rows);
  if (shown && !resized && shown->mode == picture.mode &&
      shown->background == picture.background && shown->pixels == picture.pixels)
    return;
  // After a resize, parts of the old picture could remain outside the new one, so attributes are
  // reset and the display erased first. Otherwise the new picture goes straight over the old,
  // without a blank moment between.
  std::string text = resized ? "\x1b[0m\x1b[H\x1b[2J" : "";
  text += picture_text(surface, kind, picture.grid, terminal_abilities(screen.output));
  write_to_output(text);
  shown = std::move(picture);
}

void end_terminal_picture(TerminalScreen& screen, TerminalPictureKind kind) {
  screen.shown.reset();
  // Deletes by the id picture_text() placed the image under; the other kinds pass no extra text.
  end_terminal_screen(kind == TerminalPictureKind::kitty ? kitty_delete_text(kitty_image_id) : "");
}
