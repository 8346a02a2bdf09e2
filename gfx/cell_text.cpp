/*
 * Draws text cells on the graphics screen from the two embedded console fonts. draw_cell_character
 * picks the font by screen mode, looks up the glyph and writes every pixel of the cell, lit or
 * not, so the old contents vanish.
 */
#include "gfx/cell_text.h"

#include "base/failure.h"
#include "gfx/cell_font_files.h"
#include "gfx/psf_font.h"

namespace {

constexpr int cell_width = 8;  // pixels, one byte of a glyph row

const PsfFont& cell_font(ScreenMode mode) {
  // Both fonts are parsed on the first call, whichever mode asks, and kept.
  static const PsfFont cga_font = read_psf_font(cga_cell_font_file());
  static const PsfFont ega_font = read_psf_font(ega_cell_font_file());
  return mode == ScreenMode::ega ? ega_font : cga_font;
}

}  // namespace

void draw_cell_character(GraphicsSurface& surface, int row, int column, char32_t code_point) {
  if (surface.mode == ScreenMode::text) return;
  if (row < 1 || row > text_rows || column < 1 || column > text_columns)
    throw Failure{"Illegal function call", "writing on the graphics screen"};
  const PsfFont& font = cell_font(surface.mode);
  int glyph = glyph_index(font, code_point);
  // Cells count from 1: row 2, column 3 in an 8x14 font starts at x 16, y 14.
  int left = cell_width * (column - 1);
  int top = font.glyph_height * (row - 1);
  for (int y = 0; y < font.glyph_height; ++y) {
    std::uint8_t bits = glyph_row(font, glyph, y);
    for (int x = 0; x < cell_width; ++x) {
      // The highest bit is the leftmost pixel.
      bool lit = bits & (0x80 >> x);
      light_pixel(surface, left + x, top + y, lit ? surface.foreground : 0);
    }
  }
}

bool cell_font_has(ScreenMode mode, char32_t code_point) {
  if (mode == ScreenMode::text) return false;
  return cell_font(mode).glyph_for_code_point.contains(code_point);
}
