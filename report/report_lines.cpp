/*
 * Builds each console line from parts: labels and numbers are written with same_line, and a last
 * write_line() ends the line. Clock and right ascension values are split into floored hours and
 * minutes_of().
 */
#include "report/report_lines.h"

#include <cmath>

#include "console/text_output.h"

namespace {

constexpr double minutes_per_hour = 60;
constexpr double quarters_per_unit = 4;

void write_part(Console& console, std::string_view text) {
  write_text(console, console_channel, text, ItemEnding::same_line);
}
void write_free(Console& console, float x) {
  write_number(console, console_channel, x, ItemEnding::same_line);
}
float whole_hours(float hours) { return std::floor(hours); }

}  // namespace

float minutes_of(float t) {
  // The floor keeps the fraction in [0, 1) below zero too: -1.5 - (-2) = 0.5, which gives 30
  // minutes.
  const double fraction = double{t} - std::floor(double{t});
  return static_cast<float>(std::floor(fraction * minutes_per_hour));
}

float round_to_quarter(float x) {
  // For -0.3: -1.2 + 0.5 = -0.7, floored to -1, gives -0.25.
  return static_cast<float>(std::floor(quarters_per_unit * x + 0.5) / quarters_per_unit);
}

void write_clock_line(Console& console, std::string_view label, float hours, std::string_view half) {
  write_part(console, label);
  // Hours and minutes are both cut, so 7.995 shows 7 and 59; rounding 59.7 would show 60 minutes.
  write_free(console, whole_hours(hours));
  write_part(console, ":");
  write_free(console, minutes_of(hours));
  write_line(console, half);
}

void write_right_ascension_line(Console& console, std::string_view label, float hours) {
  write_part(console, label);
  write_free(console, whole_hours(hours));
  write_part(console, "h ");
  write_free(console, minutes_of(hours));
  write_line(console, "m");
}

void write_declination_line(Console& console, std::string_view label, float degrees) {
  write_part(console, label);
  write_free(console, round_to_quarter(degrees));
  write_line(console, "degrees");
}

void write_value_line(Console& console, std::string_view label, float value, std::string_view after) {
  write_part(console, label);
  write_free(console, value);
  write_line(console, after);
}
