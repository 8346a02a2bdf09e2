#include "console/conversions.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/failure.h"
#include "platform/clock.h"

namespace {

// Decimal exponents (of 0.d1d2... times 10^e) beyond which no digits can make a single value:
// 0.1E+40 is above the largest single, 0.99E-50 rounds to 0.
constexpr long long overflow_exponent = 39;
constexpr long long underflow_exponent = -50;
// Exponent digits are read up to this size; anything beyond overflows or underflows anyway.
constexpr long long exponent_cap = 1'000'000'000'000LL;

using WholeNumber = unsigned __int128;  // holds every whole number up to the largest single

// Characters of the text that a failure's place shows; a file item can be of any length.
constexpr std::size_t shown_text_length = 60;

[[noreturn]] void fail_overflow(std::string_view text) {
  const std::string shown = text.size() > shown_text_length
                                ? std::string(text.substr(0, shown_text_length)) + "..."
                                : std::string(text);
  fail("Overflow", "reading \"" + shown + "\" as a number");
}

// The text without blanks, tabs, CR and LF, in upper case.
std::string squeezed_upper(std::string_view text) {
  std::string squeezed;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') squeezed += c;
  }
  return upper_case(squeezed);
}

// The value of a digit in the base (16 or 8), or -1 when the character is no such digit.
int digit_value(char c, unsigned base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < static_cast<int>(base) ? value : -1;
}

// The whole number written by the digits at the start of `digits` in the base (16 or 8).
float whole_number_in_base(std::string_view digits, unsigned base, std::string_view text) {
  const WholeNumber largest = ~WholeNumber{0};
  WholeNumber value = 0;
  for (char c : digits) {
    const int digit = digit_value(c, base);
    if (digit < 0) break;
    if (value > (largest - digit) / base) fail_overflow(text);
    value = value * base + digit;
  }
  const float single = static_cast<float>(value);
  if (std::isinf(single)) fail_overflow(text);
  return single;
}

// A signed decimal number at the start of `s`: digits with one point, then an E or D exponent.
float decimal_number(std::string_view s, std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  std::string digits;         // every mantissa digit, before and after the point
  long long whole_digits = 0;  // how many of them stand before the point
  bool seen_point = false;
  for (; i < s.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits += s[i];
      if (!seen_point) ++whole_digits;
    } else if (s[i] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }

  long long exponent = 0;
  if (!digits.empty() && i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
    std::size_t j = i + 1;
    bool negative_exponent = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative_exponent = s[j++] == '-';
    for (; j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])); ++j) {
      if (exponent < exponent_cap) exponent = exponent * 10 + (s[j] - '0');
    }
    if (negative_exponent) exponent = -exponent;
  }

  // Leading zeros move the point; trailing zeros do not change the value.
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0.0f;
  digits = digits.substr(first, digits.find_last_not_of('0') - first + 1);
  const long long point_exponent = whole_digits - static_cast<long long>(first) + exponent;
  if (point_exponent > overflow_exponent) fail_overflow(text);
  if (point_exponent < underflow_exponent) return 0.0f;

  // Whole digits and an exponent, no point: read the same in every locale, correctly rounded.
  const long long power = point_exponent - static_cast<long long>(digits.size());
  const std::string literal = digits + "E" + std::to_string(power);
  float magnitude = std::strtof(literal.c_str(), nullptr);
  if (std::isinf(magnitude)) fail_overflow(text);
  if (magnitude == 0.0f) return 0.0f;
  return negative ? -magnitude : magnitude;
}

}  // namespace

float number_from_text(std::string_view text) {
  const std::string s = squeezed_upper(text);
  if (s.starts_with("&H")) return whole_number_in_base(std::string_view(s).substr(2), 16, text);
  if (s.starts_with("&O")) return whole_number_in_base(std::string_view(s).substr(2), 8, text);
  if (s.starts_with('&')) return whole_number_in_base(std::string_view(s).substr(1), 8, text);
  return decimal_number(s, text);
}

std::string date_text(const std::optional<ClockDate>& given) {
  const ClockDate date = given ? *given : today();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string left_part(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, n));
}

std::string right_part(std::string_view text, std::size_t n) {
  return std::string(n >= text.size() ? text : text.substr(text.size() - n));
}

std::string middle_part(std::string_view text, std::size_t position, std::size_t n) {
  const std::size_t start = position > 0 ? position - 1 : 0;  // position 0 reads as the first
  if (start >= text.size()) return "";
  return std::string(text.substr(start, n));
}
