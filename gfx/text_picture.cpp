/*
 * Reduces the pixel grid to character cells and writes those cells as terminal escape sequences.
 * text_picture visits the cells row by row; a cell builder maps each one to pixel ranges with
 * span_of, counts the lit values in them and turns the commonest into a terminal colour.
 * text_picture_text then needs only the finished TextPicture, not the surface. No state is kept
 * between calls, so every picture is computed afresh from the surface given.
 */
#include "gfx/text_picture.h"

#include <algorithm>
#include <array>

namespace {

constexpr int pixel_values = 16;

// The terminal's 16 colours as the PC showed them, in the terminal's order.
constexpr std::array<RgbColour, 16> terminal_colours{{
    {0x00, 0x00, 0x00}, {0xAA, 0x00, 0x00}, {0x00, 0xAA, 0x00}, {0xAA, 0x55, 0x00},
    {0x00, 0x00, 0xAA}, {0xAA, 0x00, 0xAA}, {0x00, 0xAA, 0xAA}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0xFF, 0x55, 0x55}, {0x55, 0xFF, 0x55}, {0xFF, 0xFF, 0x55},
    {0x55, 0x55, 0xFF}, {0xFF, 0x55, 0xFF}, {0x55, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

// Braille dot bits by column (0, 1) and row (0 to 3) within the cell.
constexpr int braille_bits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
// The empty braille pattern; adding the dot bits gives the character. The top left dot and the
// bottom right dot make 0x01 | 0x80 = 0x81, so U+2881.
constexpr char32_t braille_blank = 0x2800;

// The pixels [first, last) under dot i of count dots across size pixels: at least one.
struct Span {
  int first = 0;
  int last = 0;
};
// For 160 dots across 640 pixels, dot 1 covers [4, 8). With more dots than pixels the raw range
// can be empty, so it is widened to one pixel and neighbours share it: for 300 dots across 200
// pixels, dots 0 and 1 both cover pixel 0. The clamps to size keep the range inside the surface.
Span span_of(int i, int count, int size) {
  Span span{static_cast<int>(static_cast<long long>(i) * size / count),
            static_cast<int>(static_cast<long long>(i + 1) * size / count)};
  span.last = std::max(span.last, span.first + 1);
  span.first = std::min(span.first, size - 1);
  span.last = std::min(span.last, size);
  return span;
}

using ValueCounts = std::array<int, pixel_values>;

// Adds the lit pixels under one dot to the counts; true when any is lit.
bool count_dot(const GraphicsSurface& surface, Span xs, Span ys, ValueCounts& counts) {
  bool lit = false;
  for (int y = ys.first; y < ys.last; ++y)
    for (int x = xs.first; x < xs.last; ++x) {
      // Indexed without a bounds test, relying on span_of for ranges inside the surface and on
      // pixels holding width times height values.
      const int value = surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
      // Unlit pixels are not counted, so a thin line keeps its own colour however much empty
      // screen surrounds it.
      if (value == 0) continue;
      ++counts[static_cast<std::size_t>(value % pixel_values)];
      lit = true;
    }
  return lit;
}

// The lit pixel value seen most often, the higher value on a tie; 0 when none is lit.
int commonest_value(const ValueCounts& counts) {
  // Stays 0 when no count is positive; without the test for a positive count, an empty tally would
  // end at 15, since 0 >= 0 holds.
  int best = 0;
  for (int value = 1; value < pixel_values; ++value)
    if (counts[value] > 0 && counts[value] >= counts[best]) best = value;
  return best;
}

// Writes one to three bytes, so it is right only for code points up to 0xFFFF; the block and
// braille characters used here take three. U+2580 becomes E2 96 80.
std::string utf8_of(char32_t code_point) {
  std::string text;
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    text += static_cast<char>(0xC0 | (code_point >> 6));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code_point >> 12));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
  return text;
}

int colour_of_value(const GraphicsSurface& surface, int value) {
  return terminal_colour_for(shown_colour(surface, value));
}

PictureCell braille_cell(const GraphicsSurface& surface, int column, int row,
                         const TextPicture& picture) {
  ValueCounts counts{};
  int bits = 0;
  for (int dx = 0; dx < 2; ++dx)
    for (int dy = 0; dy < 4; ++dy) {
      // The dot grid spans the whole picture, two dots per column and four per row, so cells meet
      // without gaps even when the sizes do not divide evenly.
      const Span xs = span_of(column * 2 + dx, picture.columns * 2, surface.width);
      const Span ys = span_of(row * 4 + dy, picture.rows * 4, surface.height);
      if (count_dot(surface, xs, ys, counts)) bits |= braille_bits[dx][dy];
    }
  PictureCell cell;
  cell.background = colour_of_value(surface, 0);
  // An empty cell keeps the default space, and only its background colour shows.
  if (bits == 0) return cell;
  cell.glyph = utf8_of(braille_blank + static_cast<char32_t>(bits));
  // A cell has a single foreground colour, so where lines of different colours share it, all its
  // dots take the commonest one.
  cell.foreground = colour_of_value(surface, commonest_value(counts));
  return cell;
}

PictureCell half_block_cell(const GraphicsSurface& surface, int column, int row,
                            const TextPicture& picture) {
  const Span xs = span_of(column, picture.columns, surface.width);
  int halves[2];
  for (int dy = 0; dy < 2; ++dy) {
    // Counted afresh for each half, since the two halves can have different colours. A half with
    // nothing lit gives value 0 and so the background colour.
    ValueCounts counts{};
    count_dot(surface, xs, span_of(row * 2 + dy, picture.rows * 2, surface.height), counts);
    halves[dy] = colour_of_value(surface, commonest_value(counts));
  }
  PictureCell cell;
  cell.glyph = utf8_of(0x2580);  // upper half block: the top in the foreground colour
  cell.foreground = halves[0];
  cell.background = halves[1];
  return cell;
}

std::string colour_codes(const PictureCell& cell) {
  constexpr int dark_colours = 8;
  // Colours 0 to 7 use codes 30 to 37 and 40 to 47, the bright ones 90 to 97 and 100 to 107:
  // colour 9 is 91 in front and 101 behind.
  const int fg = cell.foreground < dark_colours ? 30 + cell.foreground
                                                : 90 + cell.foreground - dark_colours;
  const int bg = cell.background < dark_colours ? 40 + cell.background
                                                : 100 + cell.background - dark_colours;
  return "\x1b[" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

}  // namespace

int terminal_colour_for(RgbColour colour) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < static_cast<int>(terminal_colours.size()); ++i) {
    const RgbColour& c = terminal_colours[static_cast<std::size_t>(i)];
    const long dr = c.red - colour.red, dg = c.green - colour.green, db = c.blue - colour.blue;
    const long distance = dr * dr + dg * dg + db * db;
    // The negative start marks that nothing has been compared yet. Only a strictly smaller
    // distance replaces the best, so the lower number wins a tie.
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

TextPicture text_picture(const GraphicsSurface& surface, int columns, int rows,
                         PictureStyle style) {
  TextPicture picture;
  // The empty picture also keeps span_of from dividing by a count of 0.
  if (surface.width <= 0 || surface.height <= 0 || columns <= 0 || rows <= 0) return picture;
  // Set before the loop, because the cell builders read the picture's size to find their pixels.
  picture.columns = columns;
  picture.rows = rows;
  picture.cells.reserve(static_cast<std::size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      picture.cells.push_back(style == PictureStyle::braille
                                  ? braille_cell(surface, column, row, picture)
                                  : half_block_cell(surface, column, row, picture));
  return picture;
}

std::string text_picture_text(const TextPicture& picture) {
  std::string text;
  std::string current_colours;
  for (int row = 0; row < picture.rows; ++row) {
    text += "\x1b[" + std::to_string(row + 1) + ";1H";
    for (int column = 0; column < picture.columns; ++column) {
      const PictureCell& cell =
          picture.cells[static_cast<std::size_t>(row) * picture.columns + column];
      const std::string colours = colour_codes(cell);
      // Codes are sent only when the colours change, also across row ends, which keeps the output
      // short. The remembered text starts empty, so the first cell sends its colours.
      if (colours != current_colours) text += colours;
      current_colours = colours;
      text += cell.glyph;
    }
  }
  text += "\x1b[0m";
  return text;
}
