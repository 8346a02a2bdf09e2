/*
 * Interprets a string of letter commands that move a pen over the graphics screen and draw lines.
 * draw_move_string reads one letter at a time and lets read_count take the number behind it, both
 * advancing one shared MoveReader. Movements and colours take effect on the surface at once, so
 * what came before a refused command stays drawn.
 */
#include "gfx/move_string.h"

#include <optional>

#include "base/failure.h"

namespace {

constexpr long default_count = 1;  // pixels, for a movement without a count
constexpr int usual_digits = 4;    // digits of a count, one more when they end the text
constexpr long smallest_position = -32768;
constexpr long largest_position = 32767;
constexpr const char* where = "drawing a move string";

[[noreturn]] void refuse() { throw Failure{"Illegal function call", where}; }

struct MoveReader {
  std::string_view text;
  std::size_t at = 0;  // the next character to read
};

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool at_end(const MoveReader& reader) { return reader.at >= reader.text.size(); }
// Needs at_end to be false, as it reads the text without a check of its own.
char next(const MoveReader& reader) { return reader.text[reader.at]; }

void skip_blanks(MoveReader& reader) {
  while (!at_end(reader) && (next(reader) == ' ' || next(reader) == '\t')) ++reader.at;
}

// Passes over a ";" that closes a count.
void pass_semicolon(MoveReader& reader) {
  skip_blanks(reader);
  if (!at_end(reader) && next(reader) == ';') ++reader.at;
}

// The count after a command letter; none when the text ends, a letter follows, a ";" follows
// at once, or no digit follows the optional sign.
std::optional<long> read_count(MoveReader& reader) {
  skip_blanks(reader);
  if (at_end(reader) || is_letter(next(reader))) return std::nullopt;
  if (next(reader) == ';') {
    ++reader.at;
    return std::nullopt;
  }
  bool negative = false;
  if (next(reader) == '+' || next(reader) == '-') {
    negative = next(reader) == '-';
    ++reader.at;
    skip_blanks(reader);
    // A sign that ends the text is refused, but a sign before a letter counts as no number, so
    // "U-R5" moves up by the default 1 first.
    if (at_end(reader)) refuse();
  }
  long value = 0;
  int digits = 0;
  while (!at_end(reader) && is_digit(next(reader))) {
    if (digits == usual_digits + 1) refuse();  // a fifth digit with more text after it
    value = value * 10 + (next(reader) - '0');
    ++digits;
    ++reader.at;
    // Blanks between digits are passed over: "1 2" reads as 12.
    skip_blanks(reader);
  }
  // Five digits pass only when nothing but blanks follows: "R12345" is read, "R12345;" is refused.
  if (digits == usual_digits + 1 && !at_end(reader)) refuse();
  if (digits == 0) return std::nullopt;
  pass_semicolon(reader);
  return negative ? -value : value;
}

struct Step {
  int x;  // pixels per unit of the count
  int y;
};

std::optional<Step> movement_step(char letter) {
  switch (letter) {
    case 'U': return Step{0, -1};
    case 'D': return Step{0, 1};
    case 'L': return Step{-1, 0};
    case 'R': return Step{1, 0};
    case 'E': return Step{1, -1};
    case 'F': return Step{1, 1};
    case 'G': return Step{-1, 1};
    case 'H': return Step{-1, -1};
    default: return std::nullopt;
  }
}

long pen_coordinate(long from, long distance) {
  long to = from + distance;
  // Checked before the line is drawn or the cursor moved, so a refused movement changes nothing.
  // The range also lets move_pen cast the result to int without loss.
  if (to < smallest_position || to > largest_position) refuse();
  return to;
}

void move_pen(GraphicsSurface& surface, Step step, long count, bool draws) {
  PixelPoint from = surface.cursor;
  // From (100, 50), "E10" has the step (1, -1) and ends at (110, 40).
  PixelPoint to{static_cast<int>(pen_coordinate(from.x, step.x * count)),
                static_cast<int>(pen_coordinate(from.y, step.y * count))};
  if (draws) light_line(surface, from, to, surface.drawing_colour);
  surface.cursor = to;
}

void choose_colour(GraphicsSurface& surface, std::optional<long> count) {
  // Unlike a movement, a colour has no default count, so a bare "C" is refused.
  if (!count || *count < 0) refuse();
  surface.drawing_colour = pixel_value_for_colour(surface, *count);
}

}  // namespace

void draw_move_string(GraphicsSurface& surface, std::string_view commands) {
  require_graphics_mode(surface, where);
  MoveReader reader{commands};
  bool no_draw = false;
  while (true) {
    skip_blanks(reader);
    if (at_end(reader)) return;
    char letter = upper(next(reader));
    ++reader.at;
    if (std::optional<Step> step = movement_step(letter)) {
      move_pen(surface, *step, read_count(reader).value_or(default_count), !no_draw);
      // B holds for one movement only. A C in between leaves it pending, so "BC2R5" still moves
      // without drawing.
      no_draw = false;
    } else if (letter == 'B') {
      no_draw = true;
    } else if (letter == 'C') {
      choose_colour(surface, read_count(reader));
    } else {
      refuse();
    }
  }
}
