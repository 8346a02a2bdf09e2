/*
 * Splits one reply line into the items a question wants, or turns the whole line down.
 * take_reply_apart moves a position along the line: it skips blanks, lets the text or the number
 * reader take an item, and continues from the end that reader reports. A comma has to follow each
 * item but the last, and nothing but blanks may follow that one. The number reader only finds how
 * far a number reaches; number_from_text works out its value, and a Failure thrown there becomes
 * the verdict.
 */
#include "console/reply_parser.h"

#include <cctype>
#include <optional>
#include <string>

#include "console/conversions.h"
#include "base/failure.h"

namespace {

constexpr char quote = '"';
constexpr char item_separator = ',';

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
// The cast matters for bytes of 0x80 and up, which may be negative as char and are then not valid
// arguments for the C character functions.
bool is_hex_digit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Where the reading of a number stands: each part says which characters may come next.
enum class NumberPart { sign, whole, fraction, exponent_letter, exponent_digits, base_letter,
                        hex_digits, octal_digits };

bool is_exponent_letter(char c) { return upper(c) == 'E' || upper(c) == 'D'; }

// The part that c leads to when it continues a number, nothing when the number ends before c.
std::optional<NumberPart> next_number_part(NumberPart part, char c) {
  switch (part) {
    case NumberPart::sign:
      if (is_digit(c)) return NumberPart::whole;
      if (c == '.') return NumberPart::fraction;
      return std::nullopt;
    case NumberPart::whole:
      if (is_digit(c)) return NumberPart::whole;
      if (c == '.') return NumberPart::fraction;
      if (is_exponent_letter(c)) return NumberPart::exponent_letter;
      return std::nullopt;
    case NumberPart::fraction:
      if (is_digit(c)) return NumberPart::fraction;
      if (is_exponent_letter(c)) return NumberPart::exponent_letter;
      return std::nullopt;
    case NumberPart::exponent_letter:
      if (c == '+' || c == '-' || is_digit(c)) return NumberPart::exponent_digits;
      return std::nullopt;
    case NumberPart::exponent_digits:
      if (is_digit(c)) return NumberPart::exponent_digits;
      return std::nullopt;
    case NumberPart::base_letter:
      if (upper(c) == 'H') return NumberPart::hex_digits;
      if (upper(c) == 'O' || is_octal_digit(c)) return NumberPart::octal_digits;
      return std::nullopt;
    // E and D are digits here, so "&H1E" is read as hex to its end and not as a number with an
    // exponent.
    case NumberPart::hex_digits:
      if (is_hex_digit(c)) return NumberPart::hex_digits;
      return std::nullopt;
    case NumberPart::octal_digits:
      if (is_octal_digit(c)) return NumberPart::octal_digits;
      return std::nullopt;
  }
  return std::nullopt;
}

// The part after the first character of a number; nothing when that character cannot begin one
// (a sign, a digit, a point, or & followed by H, O or an octal digit).
std::optional<NumberPart> first_number_part(std::string_view line, std::size_t at) {
  const char c = line[at];
  if (c == '+' || c == '-') return NumberPart::sign;
  if (is_digit(c)) return NumberPart::whole;
  if (c == '.') return NumberPart::fraction;
  // Looks at the very next character, so "& H1F" is unreadable, although blanks further on in a
  // number are passed over.
  if (c == '&' && at + 1 < line.size() &&
      next_number_part(NumberPart::base_letter, line[at + 1]).has_value())
    return NumberPart::base_letter;
  return std::nullopt;
}

std::size_t skip_blanks(std::string_view line, std::size_t at) {
  while (at < line.size() && is_blank(line[at])) ++at;
  return at;
}

struct ItemReading {
  bool readable = false;
  std::size_t end = 0;  // just after the item
  ReplyItem item;
};

ItemReading read_text_item(std::string_view line, std::size_t at) {
  if (at < line.size() && line[at] == quote) {
    // Commas and blanks between quotes belong to the text: "A, B" in quotes is one item. Without a
    // closing quote the text runs to the line's end.
    const std::size_t closing = line.find(quote, at + 1);
    const std::size_t end = closing == std::string_view::npos ? line.size() : closing;
    return {true, closing == std::string_view::npos ? end : end + 1,
            {std::string(line.substr(at + 1, end - at - 1))}};
  }
  std::size_t end = line.find(item_separator, at);
  if (end == std::string_view::npos) end = line.size();
  // Trailing blanks are cut from the text only; the reported end stays at the comma, where the
  // caller looks for it.
  std::size_t last = end;
  while (last > at && is_blank(line[last - 1])) --last;
  return {true, end, {std::string(line.substr(at, last - at))}};
}

// A number runs as long as its characters can continue it; blanks inside it do not count.
ItemReading read_number_item(std::string_view line, std::size_t at) {
  // An empty place counts as 0, so ",," answers a question of three numbers with three zeros.
  if (at == line.size() || line[at] == item_separator) return {true, at, {}};
  std::optional<NumberPart> part = first_number_part(line, at);
  if (!part) return {};
  std::size_t end = at + 1;
  for (;;) {
    const std::size_t next = skip_blanks(line, end);
    if (next == line.size()) break;
    const std::optional<NumberPart> next_part = next_number_part(*part, line[next]);
    if (!next_part) break;
    part = next_part;
    // Moves only past characters that belong to the number: "1 2 ,5" ends at index 3 and hands on
    // "1 2".
    end = next + 1;
  }
  return {true, end, {"", number_from_text(line.substr(at, end - at))}};
}

}  // namespace

ParsedReply take_reply_apart(std::string_view line, const std::vector<ItemKind>& kinds) {
  ParsedReply parsed;
  std::size_t at = 0;
  try {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      at = skip_blanks(line, at);
      const ItemReading reading =
          kinds[k] == ItemKind::text ? read_text_item(line, at) : read_number_item(line, at);
      if (!reading.readable) return {};
      parsed.items.push_back(reading.item);
      at = skip_blanks(line, reading.end);
      const bool last_item = k + 1 == kinds.size();
      // An unquoted comma in a one-text reply is refused here: "Smith, J" ends at the comma with
      // the line not used up.
      if (last_item && at != line.size()) return {};
      if (!last_item) {
        if (at == line.size() || line[at] != item_separator) return {};
        ++at;
      }
    }
  } catch (const Failure& failure) {
    // The verdict depends on this exact message text. Items read before the failure are dropped.
    return {failure.message == "Overflow" ? ReplyVerdict::overflow : ReplyVerdict::refused, {}};
  }
  parsed.verdict = ReplyVerdict::accepted;
  return parsed;
}
