#include "console/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int expansion_digits = 16;      // significant digits of the first decimal expansion
constexpr int free_format_digits = 7;     // significant digits the free number format keeps
constexpr int largest_plain_exponent = 7; // beyond this the free format uses the exponent form
constexpr std::size_t percent_overrun = 4;  // overfull by more than this: exponent form after "%"

// A number's decimal digits: value = 0.d1 d2 d3 ... times 10 to the power whole_digits.
// Digits missing at the end count as zeros; no digits at all is the value 0.
struct DecimalDigits {
  std::array<char, expansion_digits + 1> digits{};  // '0' to '9'; one more for a carry
  int count = 0;                                    // digits in use, 0 to 17
  int whole_digits = 0;  // how many digits stand before the decimal point; 0 or less below 1
};

// The characters of one number text as it is built: at most a sign, the 39 whole digits of the
// largest single, the point and two decimals, or the short exponent form.
struct NumberChars {
  std::array<char, 48> chars{};
  std::size_t length = 0;
};

void add_char(NumberChars& text, char c) { text.chars[text.length++] = c; }

void add_repeated(NumberChars& text, char c, int times) {
  for (int i = 0; i < times; ++i) add_char(text, c);
}

// The digits from index first up to (not including) last.
void add_digits(NumberChars& text, const DecimalDigits& number, int first, int last) {
  for (int i = first; i < last; ++i) add_char(text, number.digits[i]);
}

std::string string_of(const NumberChars& text) { return {text.chars.data(), text.length}; }

// |x| as its decimal expansion to 16 significant digits (the value 0 gives sixteen zeros),
// rounded as the C library's "%.15e" rounds: to the nearest, an exact tie to even.
DecimalDigits decimal_expansion(double magnitude) {
  char text[32];
  const std::to_chars_result end = std::to_chars(
      text, text + sizeof text, magnitude, std::chars_format::scientific, expansion_digits - 1);
  // text holds d.ddddddddddddddde+XX: the first digit, the point, 15 digits, the power of ten
  DecimalDigits number;
  number.count = expansion_digits;
  number.digits[0] = text[0];
  std::copy(text + 2, text + 1 + expansion_digits, number.digits.begin() + 1);
  const char* power = text + 1 + expansion_digits + 1;  // just after the 'e'
  if (*power == '+') ++power;
  int exponent = 0;
  std::from_chars(power, end.ptr, exponent);
  number.whole_digits = exponent + 1;
  return number;
}

// Keeps the first `kept` digits (none when kept is 0 or less), a first dropped digit of 5 or more
// rounding up; a carry out of the first digit adds a digit in front.
DecimalDigits rounded_to(DecimalDigits number, int kept) {
  if (kept >= number.count) return number;
  const bool round_up = kept >= 0 && number.digits[kept] >= '5';
  number.count = std::max(kept, 0);
  if (!round_up) return number;
  int i = number.count - 1;
  while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
  if (i >= 0) {
    ++number.digits[i];
    return number;
  }
  // Every kept digit was a 9 and is now a 0: a 1 in front of them.
  number.digits[number.count++] = '0';
  number.digits[0] = '1';
  ++number.whole_digits;
  return number;
}

// The digit at index i (0 = the first), '0' beyond either end.
char digit_at(const DecimalDigits& number, int i) {
  return i >= 0 && i < number.count ? number.digits[i] : '0';
}

// |x| to 7 significant digits with its trailing zeros removed; no digits for 0.
DecimalDigits free_format_digits_of(float x) {
  DecimalDigits number = rounded_to(decimal_expansion(std::fabs(double{x})), free_format_digits);
  while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
  return number;
}

// The digits without a sign in plain form: 1000000, 12.5, .001.
void add_plain_form(NumberChars& text, const DecimalDigits& number) {
  const int n = number.count;
  const int k = number.whole_digits;
  if (k >= n) {
    add_digits(text, number, 0, n);
    add_repeated(text, '0', k - n);
  } else if (k >= 1) {
    add_digits(text, number, 0, k);
    add_char(text, '.');
    add_digits(text, number, k, n);
  } else {
    add_char(text, '.');
    add_repeated(text, '0', -k);
    add_digits(text, number, 0, n);
  }
}

// The digits without a sign in exponent form: 1E+07, 1.23E-06; the exponent has 2 or 3 digits.
void add_exponent_form(NumberChars& text, const DecimalDigits& number) {
  add_char(text, number.digits[0]);
  if (number.count > 1) {
    add_char(text, '.');
    add_digits(text, number, 1, number.count);
  }
  const int exponent = number.whole_digits - 1;
  add_char(text, 'E');
  add_char(text, exponent < 0 ? '-' : '+');
  const int size = std::abs(exponent);
  if (size >= 100) add_char(text, static_cast<char>('0' + size / 100));
  add_char(text, static_cast<char>('0' + size / 10 % 10));
  add_char(text, static_cast<char>('0' + size % 10));
}

// Infinity or not-a-number, which the program never produces: a short text of its own.
std::string_view non_finite_text(float x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

struct FieldPattern {
  std::size_t width;  // characters of the whole field
  int decimals;       // digits after the point; 0 when the pattern has no point
};

// "###" is 3 wide with no decimals; "####.##" is 7 wide with two.
FieldPattern field_pattern(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  return {pattern.size(), decimals};
}

// The field's text before alignment: sign, whole digits (at least "0"), point and decimals.
NumberChars field_digits_text(float x, int decimals) {
  DecimalDigits number = decimal_expansion(std::fabs(double{x}));
  number = rounded_to(number, number.whole_digits + decimals);
  NumberChars text;
  if (x < 0) add_char(text, '-');
  int first_whole = 0;  // the first whole digit that is not a leading zero
  while (first_whole < number.whole_digits && digit_at(number, first_whole) == '0') ++first_whole;
  if (first_whole >= number.whole_digits) add_char(text, '0');
  for (int i = first_whole; i < number.whole_digits; ++i) add_char(text, digit_at(number, i));
  if (decimals > 0) {
    add_char(text, '.');
    for (int i = 0; i < decimals; ++i) add_char(text, digit_at(number, number.whole_digits + i));
  }
  return text;
}

// The number as a field's overfull text: "%", then the sign and the 7-digit exponent form.
std::string far_overfull_text(float x) {
  NumberChars text;
  add_char(text, '%');
  if (x < 0) add_char(text, '-');
  add_exponent_form(text, free_format_digits_of(x));
  return string_of(text);
}

// The field's text right-aligned in its width, or after "%" when it is up to 4 characters wider.
std::string aligned_field_text(std::string_view text, std::size_t width) {
  if (text.size() <= width) {
    std::string field(width - text.size(), ' ');
    return field.append(text);
  }
  std::string field(1, '%');
  return field.append(text);
}

}  // namespace

std::string free_number_text(float x) {
  if (!std::isfinite(x)) {
    std::string text(x < 0 ? "" : " ");
    return text.append(non_finite_text(x)).append(" ");
  }
  const DecimalDigits number = free_format_digits_of(x);
  if (number.count == 0) return " 0 ";
  NumberChars text;
  add_char(text, x < 0 ? '-' : ' ');
  const int exponent = number.whole_digits - number.count;
  const bool plain = std::abs(exponent) <= largest_plain_exponent &&
                     number.whole_digits <= largest_plain_exponent;
  if (plain)
    add_plain_form(text, number);
  else
    add_exponent_form(text, number);
  add_char(text, ' ');
  return string_of(text);
}

std::string field_number_text(float x, std::string_view pattern) {
  const FieldPattern field = field_pattern(pattern);
  if (!std::isfinite(x)) return aligned_field_text(non_finite_text(x), field.width);
  const NumberChars text = field_digits_text(x, field.decimals);
  if (text.length > field.width + percent_overrun) return far_overfull_text(x);
  return aligned_field_text({text.chars.data(), text.length}, field.width);
}
