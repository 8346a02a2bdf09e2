#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A number's decimal digits: value = 0.d1 d2 d3 ... times 10 to the power whole_digits.
// Digits missing at the end count as zeros; no digits at all is the value 0.
struct DecimalDigits {
  std::string digits;  // '0' to '9'
  int whole_digits;    // how many digits stand before the decimal point; 0 or less below 1
};

constexpr int expansion_digits = 16;      // significant digits of the first decimal expansion
constexpr int free_format_digits = 7;     // significant digits the free number format keeps
constexpr int largest_plain_exponent = 7; // beyond this the free format uses the exponent form
constexpr std::size_t percent_overrun = 4;  // overfull by more than this: exponent form after "%"

// |x| as its decimal expansion to 16 significant digits (the value 0 gives sixteen zeros).
DecimalDigits decimal_expansion(double magnitude) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", expansion_digits - 1, magnitude);
  // buffer holds d.ddddddddddddddde+XX: the first digit, the point, 15 digits, the power of ten
  const std::string text = buffer;
  const std::string digits = text.substr(0, 1) + text.substr(2, expansion_digits - 1);
  const int power = std::atoi(text.c_str() + text.find('e') + 1);
  return {digits, power + 1};
}

// Keeps the first `kept` digits (none when kept is 0 or less), a first dropped digit of 5 or more
// rounding up; a carry out of the first digit adds a digit in front.
DecimalDigits rounded_to(DecimalDigits number, int kept) {
  if (kept >= static_cast<int>(number.digits.size())) return number;
  bool round_up = kept >= 0 && number.digits[kept] >= '5';
  number.digits.resize(kept > 0 ? kept : 0);
  if (round_up) {
    int i = static_cast<int>(number.digits.size()) - 1;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {
      number.digits.insert(0, "1");
      ++number.whole_digits;
    }
  }
  return number;
}

// The digit at index i (0 = the first), '0' beyond either end.
char digit_at(const DecimalDigits& number, int i) {
  return i >= 0 && i < static_cast<int>(number.digits.size()) ? number.digits[i] : '0';
}

// |x| to 7 significant digits with its trailing zeros removed; no digits for 0.
DecimalDigits free_format_digits_of(float x) {
  DecimalDigits number = rounded_to(decimal_expansion(std::fabs(double{x})), free_format_digits);
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  return number;
}

// The digits without a sign in plain form: 1000000, 12.5, .001.
std::string plain_form(const DecimalDigits& number) {
  const int n = static_cast<int>(number.digits.size());
  const int k = number.whole_digits;
  if (k >= n) return number.digits + std::string(k - n, '0');
  if (k >= 1) return number.digits.substr(0, k) + "." + number.digits.substr(k);
  return "." + std::string(-k, '0') + number.digits;
}

// The digits without a sign in exponent form: 1E+07, 1.23E-06.
std::string exponent_form(const DecimalDigits& number) {
  std::string text = number.digits.substr(0, 1);
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  const int exponent = number.whole_digits - 1;
  char power[16];
  std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + power;
}

// Infinity or not-a-number, which the program never produces: a short text of its own.
std::string non_finite_text(float x) {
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
std::string field_digits_text(float x, int decimals) {
  DecimalDigits number = decimal_expansion(std::fabs(double{x}));
  number = rounded_to(number, number.whole_digits + decimals);
  std::string text = x < 0 ? "-" : "";
  std::string whole;
  for (int i = 0; i < number.whole_digits; ++i) {
    char digit = digit_at(number, i);
    if (!whole.empty() || digit != '0') whole += digit;
  }
  text += whole.empty() ? "0" : whole;
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += digit_at(number, number.whole_digits + i);
  }
  return text;
}

// The number as a field's overfull text: "%", then the sign and the 7-digit exponent form.
std::string far_overfull_text(float x) {
  return std::string("%") + (x < 0 ? "-" : "") + exponent_form(free_format_digits_of(x));
}

}  // namespace

std::string free_number_text(float x) {
  if (!std::isfinite(x)) return (x < 0 ? "" : " ") + non_finite_text(x) + " ";
  const std::string sign = x < 0 ? "-" : " ";
  const DecimalDigits number = free_format_digits_of(x);
  if (number.digits.empty()) return " 0 ";
  const int exponent = number.whole_digits - static_cast<int>(number.digits.size());
  const bool plain = std::abs(exponent) <= largest_plain_exponent &&
                     number.whole_digits <= largest_plain_exponent;
  return sign + (plain ? plain_form(number) : exponent_form(number)) + " ";
}

std::string field_number_text(float x, std::string_view pattern) {
  const FieldPattern field = field_pattern(pattern);
  const std::string text = std::isfinite(x) ? field_digits_text(x, field.decimals) : non_finite_text(x);
  if (text.size() <= field.width) return std::string(field.width - text.size(), ' ') + text;
  if (text.size() <= field.width + percent_overrun || !std::isfinite(x)) return "%" + text;
  return far_overfull_text(x);
}
