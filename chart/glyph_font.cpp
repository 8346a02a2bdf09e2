#include "chart/glyph_font.h"

#include "console/conversions.h"
#include "base/failure.h"

namespace {

constexpr float day_number_gap = 2;     // pixels from the caller's cursor to the second digit
constexpr float first_digit_back = -4;  // pixels from the second digit's pen end to the first
constexpr float hour_second_glyph = 5;  // pixels from glyph 1's pen end to the second glyph
constexpr int highest_single_glyph_hour = 9;
constexpr int first_two_glyph_hour = 10;
constexpr int highest_hour = 12;
constexpr const char* select_green = "c2";  // colour 2 for the second digit
constexpr const char* select_green_again = "C2";

// The digit value of one character of a text: its value for a digit, 0 for anything else and
// for an empty text.
int digit_value(std::string_view character) {
  return static_cast<int>(number_from_text(character));
}

}  // namespace

GlyphFont load_glyph_font() {
  return GlyphFont{{
      "u5g2BR1BD3",                             // 1
      "r1l4u2r2e1u1h1l1g1BR2BD4",               // 2
      "l1h1f1r1e1u1h1e1h1l1g1BR2BD4",           // 3
      "u5g2d1r3BL1BD2",                         // 4
      "l1h1f1r1e1u1h1l2u2r3BL1BD5",             // 5
      "l1h1f1r1e1u1h1l1g1d1u3e1r1f1BL1BD4",     // 6
      "BL2e3u2l3BR2BD5",                        // 7
      "l1h1f1r1e1u1h1l1g1d1u1e1h1e1r1f1g1BD3",  // 8
      "e1u3h1l1g1d1f1r1e1BL1BD3",               // 9
      "e1u3h1l1g1d3f1r1",                       // 0
      "br4",                                    // blank
  }};
}

int glyph_index_for_digit(int digit) {
  if (digit < 0 || digit > 9) throw Failure{"Subscript out of range", "choosing a glyph"};
  return digit == 0 ? zero_glyph : digit;
}

void draw_glyph(GraphicsSurface& surface, const GlyphFont& font, int index) {
  if (index < 1 || index > glyph_count) throw Failure{"Subscript out of range", "drawing a glyph"};
  draw_move_string(surface, font.glyphs[static_cast<std::size_t>(index - 1)]);
}

void draw_day_number(GraphicsSurface& surface, const GlyphFont& font,
                     std::string_view day_digits) {
  int first_digit = digit_value(day_digits.substr(0, 1));
  plot_point_relative(surface, day_number_gap, 0, PointColour::background);
  std::string_view second_character = day_digits.substr(day_digits.empty() ? 0 : 1, 1);
  if (second_character != " ") {
    draw_move_string(surface, select_green);
    draw_glyph(surface, font, glyph_index_for_digit(digit_value(second_character)));
  }
  plot_point_relative(surface, first_digit_back, 0, PointColour::foreground);
  draw_move_string(surface, select_green_again);
  draw_glyph(surface, font, glyph_index_for_digit(first_digit));
}

void draw_hour_label(GraphicsSurface& surface, const GlyphFont& font, int hour, float x, float y) {
  if (hour < 1 || hour > highest_hour)
    throw Failure{"Illegal function call", "drawing an hour mark"};
  plot_point(surface, x, y, PointColour::foreground);
  if (hour <= highest_single_glyph_hour) {
    draw_glyph(surface, font, hour);
    return;
  }
  draw_glyph(surface, font, 1);
  plot_point_relative(surface, hour_second_glyph, 0, PointColour::foreground);
  const int second_glyph[] = {zero_glyph, 1, 2};  // for the hours 10, 11 and 12
  draw_glyph(surface, font, second_glyph[hour - first_two_glyph_hour]);
}
