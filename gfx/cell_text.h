#pragma once
// Text on the graphics screen: a character drawn into its 8x8 (CGA) or 8x14 (EGA) cell.
#include "gfx/surface.h"

// Replaces the cell at row 1-25, column 1-80 with the character's shape in the foreground
// colour over pixel value 0. A code point the font lacks shows as its replacement glyph.
// Draws nothing in text mode; a cell outside the grid fails with "Illegal function call".
void draw_cell_character(GraphicsSurface& surface, int row, int column, char32_t code_point);
// Whether the cell font of a graphics mode has a glyph of its own for the code point.
bool cell_font_has(ScreenMode mode, char32_t code_point);
