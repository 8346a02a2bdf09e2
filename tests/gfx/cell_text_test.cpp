/*
 * Draws single characters into the 8-pixel-wide cells of a CGA or EGA surface and compares the
 * pixels, then feeds font files built in memory to the PSF reader. A drawing test reads its result
 * back either as rows of # and . for one cell or as the set of all lit pixels, which also shows
 * strays outside the cell. The font tests vary the code point table of a tiny font or damage the
 * file, then look glyphs up or expect the refusal.
 */
#include "gfx/cell_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"
#include "gfx/psf_font.h"
#include "tests/support/lit_pixels.h"

namespace {

// The cell as rows of "#" (lit) and "." (0).
std::vector<std::string> cell_rows(const GraphicsSurface& surface, int row, int column) {
  // Rows and columns count from 1, pixels from 0: row 25, column 80 in EGA, with cells 14 high,
  // covers y 336 to 349 and x 632 to 639.
  int height = cell_height(surface.mode);
  std::vector<std::string> rows;
  for (int y = height * (row - 1); y < height * row; ++y) {
    std::string text;
    for (int x = 8 * (column - 1); x < 8 * column; ++x) text += pixel_at(surface, x, y) ? '#' : '.';
    rows.push_back(text);
  }
  return rows;
}

TEST(CellText, LetterInTheCgaCell) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_cell_character(surface, 1, 1, U'A');
  EXPECT_EQ(cell_rows(surface, 1, 1),
            (std::vector<std::string>{"..###...", ".##.##..", "##...##.", "#######.", "##...##.",
                                      "##...##.", "##...##.", "........"}));
}

TEST(CellText, LetterInTheEgaCellInTheForegroundColour) {
  GraphicsSurface surface = surface_in(ScreenMode::ega);
  set_colours(surface, 2, 0);
  draw_cell_character(surface, 25, 80, U'A');
  EXPECT_EQ(cell_rows(surface, 25, 80),
            (std::vector<std::string>{"........", "........", "...#....", "..###...", ".##.##..",
                                      "##...##.", "##...##.", "#######.", "##...##.", "##...##.",
                                      "##...##.", "##...##.", "........", "........"}));
  // The rows above tell lit from 0 but not which colour, so the tip of the A at (635, 338) is read
  // for the value 2 set before.
  EXPECT_EQ(pixel_at(surface, 632 + 3, 336 + 2), 2);
}

TEST(CellText, FullBlockCoversExactlyItsCellOnRow24) {
  struct Case {
    ScreenMode mode;
    int top;
    int bottom;
  };
  for (Case c : {Case{ScreenMode::cga, 184, 191}, Case{ScreenMode::ega, 322, 335}}) {
    GraphicsSurface surface = surface_in(c.mode);
    draw_cell_character(surface, 24, 3, U'\u2588');
    PixelSet expected;
    for (int y = c.top; y <= c.bottom; ++y)
      for (int x = 16; x <= 23; ++x) expected.insert({x, y});
    // Comparing the set of the whole screen catches a gap in the cell as well as a stray pixel in
    // the rows and columns next to it.
    EXPECT_EQ(lit_pixels(surface), expected);
  }
}

TEST(CellText, CharacterReplacesTheWholeCellAndNothingElse) {
  GraphicsSurface surface = surface_in(ScreenMode::cga);
  draw_line(surface, 0, 186, 639, 186);  // crosses row 24
  // A blank has to clear its cell: column 2 is x 8 to 15, so the line gets a gap there and goes on
  // at x 7 and x 16.
  draw_cell_character(surface, 24, 2, U' ');
  for (int x = 8; x <= 15; ++x) EXPECT_EQ(pixel_at(surface, x, 186), 0) << x;
  EXPECT_EQ(pixel_at(surface, 7, 186), 1);
  EXPECT_EQ(pixel_at(surface, 16, 186), 1);
}

TEST(CellText, PcCharactersHaveTheirGlyphs) {
  // Smileys, card suits, box drawing, shading, accented letters, Greek and maths of the PC set.
  const std::u32string pc_characters =
      U"☺☻♥♦♣♠•◘○◙♂♀♪♫☼↕‼¶§▬↨↑↓→←∟↔▲▼⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥ƒ"
      U"áíóúñÑªº¿¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
      U"αßΓπΣσµτΦΘΩδφε±≥≤⌠⌡÷≈°∙·√²■";
  for (ScreenMode mode : {ScreenMode::cga, ScreenMode::ega})
    for (char32_t c : pc_characters)
      EXPECT_TRUE(cell_font_has(mode, c)) << "U+" << std::hex << static_cast<long>(c);
}

TEST(CellText, UnknownCodePointShowsTheReplacementGlyph) {
  GraphicsSurface replacement = surface_in(ScreenMode::ega);
  draw_cell_character(replacement, 1, 1, U'\uFFFD');
  for (char32_t unknown : {U'\uE000', U'\U0010FFFF', U'\u4E2D'}) {
    // Establishes that the font lacks the code point, so that the equal cells below are due to the
    // replacement.
    EXPECT_FALSE(cell_font_has(ScreenMode::ega, unknown));
    GraphicsSurface surface = surface_in(ScreenMode::ega);
    draw_cell_character(surface, 1, 1, unknown);
    EXPECT_EQ(cell_rows(surface, 1, 1), cell_rows(replacement, 1, 1));
  }
  // Two blank cells would compare equal too, so the replacement must light something.
  EXPECT_FALSE(lit_pixels(replacement).empty());
}

TEST(CellText, NothingInTextModeAndNoCellOutsideTheGrid) {
  GraphicsSurface text;
  // Text mode ignores the call without an exception, whereas a bad cell in a graphics mode is
  // refused.
  draw_cell_character(text, 1, 1, U'A');
  EXPECT_TRUE(text.pixels.empty());

  GraphicsSurface surface = surface_in(ScreenMode::cga);
  // One step past each edge of the grid of 25 rows and 80 columns.
  for (auto [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    try {
      draw_cell_character(surface, row, column, U'A');
      ADD_FAILURE() << row << "," << column;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, "Illegal function call");
    }
  }
}

// A 256-glyph font of height 1 whose glyph g is the byte g, with the table given.
std::vector<std::uint8_t> tiny_font(std::uint8_t mode, const std::vector<char16_t>& table) {
  // Two magic bytes, the mode and the height; with one byte per glyph the table starts at offset 4
  // + 256 = 260.
  std::vector<std::uint8_t> file{0x36, 0x04, mode, 1};
  for (int glyph = 0; glyph < 256; ++glyph) file.push_back(static_cast<std::uint8_t>(glyph));
  for (char16_t entry : table) {
    // Table entries are 16 bits with the low byte first: 0x0301 is stored as 01 03.
    file.push_back(static_cast<std::uint8_t>(entry & 0xFF));
    file.push_back(static_cast<std::uint8_t>(entry >> 8));
  }
  return file;
}

TEST(PsfFont, TableSequencesAndReplacement) {
  // Glyph 0: U+0041 and the sequence U+0041 U+0301; glyph 1: U+0042; glyph 2: '?'; rest empty.
  std::vector<char16_t> table{0x41, 0xFFFE, 0x41, 0x301, 0xFFFF, 0x42, 0xFFFF, u'?', 0xFFFF};
  // A glyph without code points still needs its closing 0xFFFF: 3 above and 253 here make 256.
  table.insert(table.end(), 253, 0xFFFF);
  std::vector<std::uint8_t> file = tiny_font(0x02, table);
  PsfFont font = read_psf_font(file);
  EXPECT_EQ(font.glyph_count, 256);
  EXPECT_EQ(glyph_index(font, U'A'), 0);
  EXPECT_EQ(glyph_index(font, U'B'), 1);
  EXPECT_EQ(glyph_index(font, U'\u0301'), 2);  // only part of a sequence: replacement '?'
  EXPECT_EQ(glyph_row(font, 1, 0), 1);
}

TEST(PsfFont, WithoutTableGlyphsAreTheirOwnCodes) {
  std::vector<std::uint8_t> file = tiny_font(0x00, {});
  PsfFont font = read_psf_font(file);
  EXPECT_EQ(glyph_index(font, U'A'), 0x41);
  // U+0100 is 256, one past the last glyph, so it falls back to the glyph at the code of '?'.
  EXPECT_EQ(glyph_index(font, U'\u0100'), '?');
}

TEST(PsfFont, DamagedFilesAreRefused) {
  // Closes the list of glyph 0 and leaves the other 255 glyphs without theirs.
  std::vector<std::uint8_t> truncated_table = tiny_font(0x02, {0x41, 0xFFFF});
  std::vector<std::uint8_t> short_bitmaps = tiny_font(0x00, {});
  // The header still promises 256 bitmap bytes, but only 96 are left after its 4 bytes.
  short_bitmaps.resize(100);
  std::vector<std::uint8_t> wrong_magic = tiny_font(0x00, {});
  wrong_magic[0] = 0x72;
  for (const auto& file : {truncated_table, short_bitmaps, wrong_magic}) {
    try {
      read_psf_font(file);
      ADD_FAILURE() << "read a damaged font";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, "Bad file mode");
    }
  }
}

}  // namespace
