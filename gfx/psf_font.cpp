/*
 * Turns the bytes of a font file into a PsfFont and answers lookups on it. Reading checks the
 * header, takes the bitmaps as a view into the caller's bytes without copying, then fills the code
 * point map, and last picks the replacement glyph from that map. To draw a character, glyph_index
 * gives the glyph number that glyph_row needs.
 */
#include "gfx/psf_font.h"

#include "base/failure.h"

namespace {

constexpr std::uint8_t magic_first = 0x36;
constexpr std::uint8_t magic_second = 0x04;
constexpr std::size_t header_size = 4;  // magic, mode, glyph height
constexpr std::uint8_t mode_512_glyphs = 0x01;
constexpr std::uint8_t mode_has_table = 0x02;
constexpr std::uint8_t mode_has_sequences = 0x04;
constexpr char16_t table_sequence_start = 0xFFFE;  // a combining sequence follows
constexpr char16_t table_glyph_end = 0xFFFF;       // the entries of the glyph end
constexpr char32_t replacement_character = 0xFFFD;
constexpr char32_t question_mark = '?';

[[noreturn]] void refuse() { throw Failure{"Bad file mode", "reading a cell font"}; }

// Low byte first: 0x41 0x00 gives 0x0041. The caller makes sure that at + 1 is inside the table.
char16_t table_entry(std::span<const std::uint8_t> table, std::size_t at) {
  return static_cast<char16_t>(table[at] | (table[at + 1] << 8));
}

// Fills the code point map from the Unicode table: per glyph, single code points, then
// optional sequences (ignored: the cells show one code point each), then the end mark.
void read_unicode_table(PsfFont& font, std::span<const std::uint8_t> table) {
  std::size_t at = 0;
  for (int glyph = 0; glyph < font.glyph_count; ++glyph) {
    bool in_sequence = false;
    while (true) {
      // A table that ends before every glyph has its end mark is refused, as is half an entry.
      if (at + 2 > table.size()) refuse();
      char16_t entry = table_entry(table, at);
      at += 2;
      if (entry == table_glyph_end) break;
      // Once a sequence starts, the glyph's remaining entries are skipped up to its end mark.
      // Where two glyphs claim a code point, try_emplace keeps the first.
      if (entry == table_sequence_start)
        in_sequence = true;
      else if (!in_sequence)
        font.glyph_for_code_point.try_emplace(entry, glyph);
    }
  }
}

}  // namespace

PsfFont read_psf_font(std::span<const std::uint8_t> file) {
  if (file.size() < header_size || file[0] != magic_first || file[1] != magic_second) refuse();
  std::uint8_t mode = file[2];
  PsfFont font;
  font.glyph_height = file[3];
  font.glyph_count = (mode & mode_512_glyphs) ? 512 : 256;
  // With 256 glyphs of 16 rows this is 4,096 bytes, so the file needs at least 4,100.
  std::size_t bitmap_size = static_cast<std::size_t>(font.glyph_count) * font.glyph_height;
  if (font.glyph_height == 0 || file.size() < header_size + bitmap_size) refuse();
  font.bitmaps = file.subspan(header_size, bitmap_size);
  // Without a table, each glyph number serves as its own code point.
  if (mode & (mode_has_table | mode_has_sequences))
    read_unicode_table(font, file.subspan(header_size + bitmap_size));
  else
    for (int glyph = 0; glyph < font.glyph_count; ++glyph)
      font.glyph_for_code_point.try_emplace(static_cast<char32_t>(glyph), glyph);
  auto replacement = font.glyph_for_code_point.find(replacement_character);
  if (replacement == font.glyph_for_code_point.end())
    replacement = font.glyph_for_code_point.find(question_mark);
  // With neither character in the map, glyph 0 stays the replacement.
  if (replacement != font.glyph_for_code_point.end()) font.replacement_glyph = replacement->second;
  return font;
}

int glyph_index(const PsfFont& font, char32_t code_point) {
  auto found = font.glyph_for_code_point.find(code_point);
  return found == font.glyph_for_code_point.end() ? font.replacement_glyph : found->second;
}

// Nothing is range-checked: row must be below glyph_height. At height 16, row 2 of glyph 65 is
// byte 1,042.
std::uint8_t glyph_row(const PsfFont& font, int glyph, int row) {
  return font.bitmaps[static_cast<std::size_t>(glyph) * font.glyph_height + row];
}
