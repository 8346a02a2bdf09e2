// Number texts against the printf-based formatting they replaced, over a few million singles
// and their negatives: random bit patterns, powers of ten, ties at the seventh significant digit
// and at the second decimal, the edges of the fields, the largest singles and the denormals.
// The sanitized build checks every edge and a sixteenth of the samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/number_text.h"

namespace {

// The reference: the digits from snprintf("%.15e"), kept as strings, exactly as the program
// formatted numbers before its formatting was rewritten. The expansion of |x| is made once and
// serves the three texts of x and of -x.
namespace printf_reference {

struct DecimalDigits {
  std::string digits;
  int whole_digits;
};

DecimalDigits decimal_expansion(double magnitude) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", 15, magnitude);
  const std::string text = buffer;
  const std::string digits = text.substr(0, 1) + text.substr(2, 15);
  const int power = std::atoi(text.c_str() + text.find('e') + 1);
  return {digits, power + 1};
}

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

char digit_at(const DecimalDigits& number, int i) {
  return i >= 0 && i < static_cast<int>(number.digits.size()) ? number.digits[i] : '0';
}

std::string plain_form(const DecimalDigits& number) {
  const int n = static_cast<int>(number.digits.size());
  const int k = number.whole_digits;
  if (k >= n) return number.digits + std::string(k - n, '0');
  if (k >= 1) return number.digits.substr(0, k) + "." + number.digits.substr(k);
  return "." + std::string(-k, '0') + number.digits;
}

std::string exponent_form(const DecimalDigits& number) {
  std::string text = number.digits.substr(0, 1);
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  const int exponent = number.whole_digits - 1;
  char power[16];
  std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + power;
}

// The free number text of x, from the expansion of |x|.
std::string free_number_text(float x, const DecimalDigits& expansion) {
  const std::string sign = x < 0 ? "-" : " ";
  DecimalDigits number = rounded_to(expansion, 7);
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) return " 0 ";
  const int exponent = number.whole_digits - static_cast<int>(number.digits.size());
  const bool plain = std::abs(exponent) <= 7 && number.whole_digits <= 7;
  return sign + (plain ? plain_form(number) : exponent_form(number)) + " ";
}

// A finite x in a field of `width` characters with `decimals` digits after the point, from the
// expansion of |x|.
std::string field_number_text(float x, const DecimalDigits& expansion, std::size_t width,
                              int decimals) {
  DecimalDigits number = rounded_to(expansion, expansion.whole_digits + decimals);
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
  if (text.size() <= width) return std::string(width - text.size(), ' ') + text;
  if (text.size() <= width + 4) return "%" + text;
  DecimalDigits free_digits = rounded_to(expansion, 7);
  while (!free_digits.digits.empty() && free_digits.digits.back() == '0') free_digits.digits.pop_back();
  return std::string("%") + (x < 0 ? "-" : "") + exponent_form(free_digits);
}

}  // namespace printf_reference

float float_of_bits(std::uint32_t bits) {
  float x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

std::uint32_t bits_of(float x) {
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// The single and its neighbours up to `ulps` steps either side (finite ones only).
void add_with_neighbours(std::vector<float>& values, float x, int ulps) {
  values.push_back(x);
  float up = x, down = x;
  for (int i = 0; i < ulps; ++i) {
    up = std::nextafter(up, std::numeric_limits<float>::infinity());
    down = std::nextafter(down, -std::numeric_limits<float>::infinity());
    if (std::isfinite(up)) values.push_back(up);
    if (std::isfinite(down)) values.push_back(down);
  }
}

// Every single from `low` up to and including `high`.
void add_every_single(std::vector<float>& values, float low, float high) {
  for (float x = low; x <= high; x = std::nextafter(x, high + 1)) values.push_back(x);
}

// Random bit patterns that are finite singles, normal and denormal alike.
void add_random_singles(std::vector<float>& values, std::mt19937& random, int count) {
  while (count > 0) {
    const float x = float_of_bits(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(x)) continue;
    values.push_back(x);
    --count;
  }
}

// The edges, every one checked in every build: powers of ten from 1E-45 to 1E+38 (1E+38 among
// them), the largest single, the smallest normal and denormal ones and zero, each with its
// neighbours; the first denormals; every single just below and around 100, 1000 and 10000, where
// a carry adds a digit; the ties at the second decimal up to 10.
std::vector<float> edge_singles() {
  std::vector<float> values;
  for (int power = -45; power <= 38; ++power)
    add_with_neighbours(values, static_cast<float>(std::pow(10.0, power)), 8);
  for (float edge : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                     std::numeric_limits<float>::denorm_min(), 0.0f, -0.0f})
    add_with_neighbours(values, edge, 64);
  for (std::uint32_t bits = 1; bits <= 2'000; ++bits) values.push_back(float_of_bits(bits));
  add_every_single(values, 99.99f, 100.01f);
  add_every_single(values, 999.0f, 1000.01f);
  add_every_single(values, 9999.0f, 10000.1f);
  add_every_single(values, 9'999'990.0f, 10'000'010.0f);
  for (int hundredths = 0; hundredths < 1'000; ++hundredths)
    add_with_neighbours(values, static_cast<float>((hundredths + 0.5) / 100), 1);
  return values;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int sample_divisor = 16;  // the sanitized build checks every sixteenth of the samples
#else
constexpr int sample_divisor = 1;
#endif

// The samples: random bit patterns of finite singles, random denormals, ties at the seventh
// significant digit and at the second decimal, and the eighths (n.125, n.5, ...) below 10000.
std::vector<float> sampled_singles() {
  std::mt19937 random(19900614);
  std::vector<float> values;
  add_random_singles(values, random, 700'000 / sample_divisor);
  std::uniform_int_distribution<std::uint32_t> denormal(1, 0x007FFFFF);
  for (int i = 0; i < 20'000 / sample_divisor; ++i) values.push_back(float_of_bits(denormal(random)));

  // d.dddddd5 times a power of ten: the nearest single and its neighbours; and the whole
  // numbers of eight digits that end in 5, which are exact ties.
  std::uniform_int_distribution<int> seven_digits(1'000'000, 9'999'999);
  std::uniform_int_distribution<int> power_of_ten(-45, 31);
  for (int i = 0; i < 80'000 / sample_divisor; ++i) {
    const double tie = (seven_digits(random) + 0.5) * std::pow(10.0, power_of_ten(random));
    if (tie < std::numeric_limits<float>::max()) add_with_neighbours(values, static_cast<float>(tie), 2);
  }
  for (int whole = 10'000'005; whole <= 16'777'215; whole += 70 * sample_divisor)
    values.push_back(static_cast<float>(whole));

  // n.nn5: every one below 1000, a random sample up to 20000; each with its neighbours.
  for (int hundredths = 0; hundredths < 100'000; hundredths += sample_divisor)
    add_with_neighbours(values, static_cast<float>((hundredths + 0.5) / 100), 1);
  std::uniform_int_distribution<int> wide_hundredths(100'000, 2'000'000);
  for (int i = 0; i < 30'000 / sample_divisor; ++i)
    add_with_neighbours(values, static_cast<float>((wide_hundredths(random) + 0.5) / 100), 1);
  for (int eighths = 0; eighths < 80'000; eighths += sample_divisor) values.push_back(eighths / 8.0f);
  return values;
}

struct Mismatch {
  float x;
  std::string format;
  std::string expected;
  std::string got;
};

void compare(std::vector<Mismatch>& mismatches, float x, const std::string& format,
             const std::string& expected, const std::string& got) {
  if (expected != got && mismatches.size() < 20) mismatches.push_back({x, format, expected, got});
}

TEST(NumberTextReference, EveryTextAsThePrintfFormattingWroteIt) {
  std::vector<Mismatch> mismatches;
  std::size_t compared = 0;
  std::vector<float> values = edge_singles();
  const std::vector<float> samples = sampled_singles();
  values.insert(values.end(), samples.begin(), samples.end());
  for (const float value : values) {
    const printf_reference::DecimalDigits expansion =
        printf_reference::decimal_expansion(std::fabs(double{value}));
    for (const float x : {value, -value}) {
      compare(mismatches, x, "free", printf_reference::free_number_text(x, expansion),
              free_number_text(x));
      compare(mismatches, x, "###", printf_reference::field_number_text(x, expansion, 3, 0),
              field_number_text(x, "###"));
      compare(mismatches, x, "####.##", printf_reference::field_number_text(x, expansion, 7, 2),
              field_number_text(x, "####.##"));
      ++compared;
    }
  }
  EXPECT_GT(compared, 3'000'000u / sample_divisor);
  for (const Mismatch& m : mismatches) {
    char bits[16];
    std::snprintf(bits, sizeof bits, "%08X", static_cast<unsigned>(bits_of(m.x)));
    ADD_FAILURE() << "single 0x" << bits << " (" << m.x << ") in " << m.format << ": expected \""
                  << m.expected << "\", got \"" << m.got << "\"";
  }
}

}  // namespace
