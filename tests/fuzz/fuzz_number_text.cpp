// Numbers read from text, and the free number text of a number read back. The input is read
// as a text; its first four bytes are also taken as the bits of a float.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/conversions.h"
#include "console/number_text.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// 7 significant digits keep a single-precision number to half a unit of the 7th digit, plus
// the float's own rounding on the way back (2^-24).
constexpr double free_text_relative_error = 5e-7 + 6e-8;

// The number of a text, or nothing when it does not fit single precision ("Overflow").
std::optional<float> number_of(std::string_view text) {
  try {
    const float number = number_from_text(text);
    FUZZ_CHECK(std::isfinite(number));
    return number;
  } catch (const Failure& failure) {
    expect_failure(failure, {"Overflow"});
    return std::nullopt;
  }
}

bool same_outcome(const std::optional<float>& a, const std::optional<float>& b) {
  return a.has_value() == b.has_value() && (!a || *a == *b);
}

std::string without_blanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
  return kept;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The free text of a finite number: a sign place, digits, one trailing blank. Read back, it
// gives the float nearest to the text (as the C library reads it), within the 7 digits'
// rounding of the number. Written again, that float gives the same text; only where a unit
// of the 7th digit is finer than the float spacing (just below a power of ten: 1E+28 reads as
// 9.999999E+27) it gives its own text, which then reads back to the same float.
void check_free_text(float x) {
  const std::string text = free_number_text(x);
  FUZZ_CHECK(text.size() >= 3);
  FUZZ_CHECK(text.front() == ' ' || text.front() == '-');
  FUZZ_CHECK(text.back() == ' ');
  const std::optional<float> back = number_of(text);
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(*back == std::strtof(text.c_str(), nullptr));
  FUZZ_CHECK(std::fabs(double{*back} - double{x}) <= free_text_relative_error * std::fabs(double{x}));
  const std::string again = free_number_text(*back);
  FUZZ_CHECK(again == text || number_of(again) == back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  const std::optional<float> number = number_of(text);
  // Blanks, tabs, CR and LF anywhere do not count, and letters count in upper case.
  FUZZ_CHECK(same_outcome(number, number_of(without_blanks(text))));
  FUZZ_CHECK(same_outcome(number, number_of(upper_case(text))));
  FUZZ_CHECK(same_outcome(number, number_of(lower_case(text))));
  if (number) check_free_text(*number);

  FuzzBytes bits{text};
  const float x = bits.float_bits();
  if (std::isfinite(x)) check_free_text(x);
  return 0;
}
