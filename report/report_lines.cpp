#include "report/report_lines.h"

#include <cmath>

#include "astro/angles.h"
#include "console/text_output.h"

namespace {

void write_part(std::string_view text) { write_text(console_channel, text, ItemEnding::same_line); }
void write_free(float x) { write_number(console_channel, x, ItemEnding::same_line); }
float whole_hours(float hours) { return std::floor(hours); }

}  // namespace

void write_line(std::string_view text) { write_text(console_channel, text, ItemEnding::new_line); }

void write_clock_line(std::string_view label, float hours, std::string_view half) {
  write_part(label);
  write_free(whole_hours(hours));
  write_part(":");
  write_free(minutes_of(hours));
  write_line(half);
}

void write_right_ascension_line(std::string_view label, float hours) {
  write_part(label);
  write_free(whole_hours(hours));
  write_part("h ");
  write_free(minutes_of(hours));
  write_line("m");
}

void write_declination_line(std::string_view label, float degrees) {
  write_part(label);
  write_free(round_to_quarter(degrees));
  write_line("degrees");
}

void write_value_line(std::string_view label, float value, std::string_view after) {
  write_part(label);
  write_free(value);
  write_line(after);
}
