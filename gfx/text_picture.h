#pragma once
// The screen as a picture made of text: each character cell of the terminal shows a block of
// the surface's pixels as braille dots (2 by 4 a cell) or half blocks (1 by 2 a cell, for
// consoles whose font has no braille), in the terminal's own 16 colours. A dot is lit when
// any pixel under it is lit, so that one-pixel lines stay visible however small the picture.
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/surface.h"

enum class PictureStyle { braille, half_blocks };

struct PictureCell {
  std::string glyph = " ";  // UTF-8 text of one character
  int foreground = 0;       // terminal colour 0-15: 0 black, 1 red, 2 green, 3 yellow, 4 blue,
  int background = 0;       // 5 magenta, 6 cyan, 7 white, 8-15 their bright forms
};

struct TextPicture {
  int columns = 0;
  int rows = 0;
  std::vector<PictureCell> cells;  // row-major
};

// The terminal colour 0-15 nearest to the colour.
int terminal_colour_for(RgbColour colour);
// The surface as a picture of columns by rows cells (graphics modes only).
TextPicture text_picture(const GraphicsSurface& surface, int columns, int rows,
                         PictureStyle style);
// The picture as terminal output: row r at row r of the terminal from column 1, colours by
// select graphic rendition, attributes reset at the end.
std::string text_picture_text(const TextPicture& picture);
