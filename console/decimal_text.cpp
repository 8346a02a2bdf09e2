/*
 * Reads signed decimal and whole numbers, giving none for text of another form. Both readers set
 * the sign aside, check the remaining characters themselves, and only then hand them to
 * std::from_chars, which ignores the locale. The sign is put back on the result.
 */
#include "console/decimal_text.h"

#include <charconv>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text without one leading '+' or '-'; `negative` tells which.
std::string_view unsigned_part(std::string_view text, bool& negative) {
  negative = !text.empty() && text.front() == '-';
  // std::from_chars does not accept a leading '+'. A second sign stays in the text and fails the
  // digit check.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<double> decimal_from_text(std::string_view text) {
  bool negative = false;
  const std::string_view digits = unsigned_part(text, negative);
  int points = 0, figures = 0;
  for (char c : digits) {
    if (c == '.') ++points;
    else if (is_digit(c)) ++figures;
    else return std::nullopt;
  }
  // ".5" and "5." pass, while "." alone has no figure and is refused.
  if (points > 1 || figures == 0) return std::nullopt;
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return negative ? -value : value;
}

std::optional<int> whole_number_from_text(std::string_view text) {
  bool negative = false;
  const std::string_view digits = unsigned_part(text, negative);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!is_digit(c)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Digits too large for int, such as 2147483648, set the error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}
