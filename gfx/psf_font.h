#pragma once
// A PC screen font in the PSF version 1 format: 256 or 512 glyphs 8 pixels wide, with the
// Unicode table that maps code points to glyphs.
#include <cstdint>
#include <span>
#include <unordered_map>

struct PsfFont {
  int glyph_height = 0;                   // pixels; each glyph row is one byte, bit 7 leftmost
  int glyph_count = 0;                    // 256 or 512
  std::span<const std::uint8_t> bitmaps;  // glyph_count times glyph_height bytes
  std::unordered_map<char32_t, int> glyph_for_code_point;
  int replacement_glyph = 0;  // shown for a code point the font lacks
};

// Reads the font from the bytes of a PSF 1 file, which must outlive it. A file that is not a
// whole PSF 1 font fails with "Bad file mode".
PsfFont read_psf_font(std::span<const std::uint8_t> file);
// The glyph that shows the code point: its own, or the replacement glyph.
int glyph_index(const PsfFont& font, char32_t code_point);
// Row 0 at the top of the glyph as a byte of eight pixels, the leftmost in bit 7.
std::uint8_t glyph_row(const PsfFont& font, int glyph, int row);
