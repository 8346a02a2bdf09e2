#pragma once
// The chart's stroke font: eleven move strings for the digits 1 to 9, 0 and a blank, drawn
// from the graphics cursor. A digit is 6 pixels tall, standing on the row of its start point.
#include <array>
#include <string_view>

#include "gfx/move_string.h"
#include "gfx/surface.h"

constexpr int glyph_count = 11;  // glyph indexes 1 to 11
constexpr int zero_glyph = 10;   // the index that draws the digit 0
constexpr int blank_glyph = 11;  // moves the pen 4 pixels right and draws nothing

struct GlyphFont {
  std::array<MoveString, glyph_count> glyphs;  // glyphs[i - 1] is glyph index i
};

// The font with its eleven move strings, glyph index 1 first.
GlyphFont load_glyph_font();
// The glyph index of a digit 0-9: the digit itself for 1 to 9, 10 for 0.
int glyph_index_for_digit(int digit);
// Draws glyph 1-11 from the graphics cursor in the current drawing colour; the cursor ends
// where the glyph leaves its pen. Other indexes fail with "Subscript out of range".
void draw_glyph(GraphicsSurface& surface, const GlyphFont& font, int index);
// The day of the month from the day digits of a record text (first character the first digit,
// second the second digit or a blank; anything but a digit counts as 0), centred on the
// graphics cursor: the second digit starts 2 pixels right of it, the first 2 (or 3, after a 1
// or 2) pixels left.
void draw_day_number(GraphicsSurface& surface, const GlyphFont& font, std::string_view day_digits);
// The mark of a clock hour 1-12 with the start of its first glyph at (x, y), in the foreground
// colour; the second glyph of 10, 11 and 12 starts 4 pixels to the right. Other hours fail with
// "Illegal function call".
void draw_hour_label(GraphicsSurface& surface, const GlyphFont& font, int hour, float x, float y);
