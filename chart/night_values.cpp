#include "chart/night_values.h"

#include "console/conversions.h"

namespace {

// A stretch of the record text, by 1-based positions first to last.
struct Stretch {
  std::size_t first;
  std::size_t last;
};

// Positions in the record text of a night whose day label has one or two digits.
constexpr std::size_t day_digits_length = 2;
constexpr Stretch sunset_stretch{18, 22};
constexpr Stretch sunrise_stretch{25, 30};
constexpr Stretch twilight_end_stretch{32, 36};
constexpr Stretch twilight_begin_stretch{39, 43};
constexpr Stretch moon_time_stretch{77, 81};
constexpr std::size_t moon_sets_positions[] = {74, 75};     // either holds "S" when it sets
constexpr std::size_t morning_mark_positions[] = {83, 84};  // where " a.m." may show "a."
constexpr std::string_view morning_mark = "a.";
constexpr std::string_view setting_mark = "S";
constexpr float noon_to_midnight_hours = 12;

// A day label of three digits fills its columns, so the record text starts one column earlier
// than for a two-digit label. Its values are read from the columns a two-digit label uses.
constexpr std::size_t three_digit_label_length = 3;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// 1 when the record text starts with a day label of three (or more) characters, else 0.
std::size_t label_shift(std::string_view text) {
  if (text.size() < three_digit_label_length) return 0;
  for (std::size_t i = 0; i < three_digit_label_length; ++i)
    if (is_blank(text[i])) return 0;
  return 1;
}

// Characters from the 1-based position, at most n; empty when the position lies beyond the end.
std::string_view part(std::string_view text, std::size_t position, std::size_t n) {
  if (position > text.size()) return {};
  return text.substr(position - 1, n);
}

float stretch_number(std::string_view text, Stretch stretch, std::size_t shift) {
  return number_from_text(part(text, stretch.first + shift, stretch.last - stretch.first + 1));
}

// The moon time read as a morning time when " a.m." follows it: 1 to 12 hours become 13 to 24.
float shifted_for_morning(std::string_view text, float moon_time, std::size_t shift) {
  for (std::size_t position : morning_mark_positions)
    if (part(text, position + shift, morning_mark.size()) == morning_mark &&
        moon_time < noon_to_midnight_hours)
      moon_time += noon_to_midnight_hours;
  return moon_time;
}

bool moon_sets(std::string_view text, std::size_t shift) {
  for (std::size_t position : moon_sets_positions)
    if (part(text, position + shift, setting_mark.size()) == setting_mark) return true;
  return false;
}

}  // namespace

NightValues night_values(std::string_view record_text) {
  const std::size_t shift = label_shift(record_text);
  NightValues values;
  values.day_digits = std::string(part(record_text, 1, day_digits_length));
  values.sunset_pm = stretch_number(record_text, sunset_stretch, shift);
  values.sunrise_am = stretch_number(record_text, sunrise_stretch, shift);
  values.twilight_end_pm = stretch_number(record_text, twilight_end_stretch, shift);
  values.twilight_begin_am = stretch_number(record_text, twilight_begin_stretch, shift);
  values.moon_sets = moon_sets(record_text, shift);
  values.moon_time = shifted_for_morning(
      record_text, stretch_number(record_text, moon_time_stretch, shift), shift);
  return values;
}
