#include "record/night_values.h"

#include <array>

#include "console/conversions.h"
#include "record/night_record.h"

namespace {

// Positions in the record text (1-based) are the record's columns for a night whose day label
// has one or two digits: the text then starts at the label's first digit.
constexpr std::size_t day_digits_length = 2;
constexpr std::string_view morning_mark = "a.";
constexpr std::string_view afternoon_mark = "p.";
constexpr std::string_view setting_mark_letter = "S";
constexpr double noon_to_midnight_hours = 12;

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

// The number the chart reads of a field: chart_width characters from the field's column.
float field_number(std::string_view text, RecordFieldIndex index, std::size_t shift) {
  const RecordField& field = record_fields[index];
  return number_from_text(part(text, static_cast<std::size_t>(field.column) + shift,
                               static_cast<std::size_t>(field.chart_width)));
}

// "S" is looked for at the mark's first column and the next.
std::array<std::size_t, 2> moon_sets_positions() {
  const auto column = static_cast<std::size_t>(record_fields[moon_event_mark_field].column);
  return {column, column + 1};
}

// " a.m." shows "a." (" p.m." shows "p.") from one column before the half's first column, or
// from that column.
std::array<std::size_t, 2> morning_mark_positions() {
  const auto column = static_cast<std::size_t>(record_fields[moon_event_half_field].column);
  return {column - 1, column};
}

// The moon time read as a morning time for each "a." of " a.m." found: 1 to 12 hours become
// 13 to 24.
float shifted_for_morning(std::string_view text, float moon_time, std::size_t shift) {
  for (std::size_t position : morning_mark_positions())
    if (part(text, position + shift, morning_mark.size()) == morning_mark)
      moon_time = static_cast<float>(moon_hours_after_noon(moon_time, am_half));
  return moon_time;
}

// A moon time of 12.xx with " p.m." is the hour after noon, 0 to 1 hours after it: before the
// chart's top, not past midnight.
float shifted_for_noon_hour(std::string_view text, float moon_time, std::size_t shift) {
  for (std::size_t position : morning_mark_positions())
    if (part(text, position + shift, afternoon_mark.size()) == afternoon_mark)
      return static_cast<float>(moon_hours_after_noon(moon_time, pm_half));
  return moon_time;
}

bool moon_sets(std::string_view text, std::size_t shift) {
  for (std::size_t position : moon_sets_positions())
    if (part(text, position + shift, setting_mark_letter.size()) == setting_mark_letter)
      return true;
  return false;
}

}  // namespace

double moon_hours_after_noon(double twelve_hour_hours, std::string_view half) {
  if (half == pm_half)
    return twelve_hour_hours >= noon_to_midnight_hours ? twelve_hour_hours - noon_to_midnight_hours
                                                       : twelve_hour_hours;
  return twelve_hour_hours < noon_to_midnight_hours ? twelve_hour_hours + noon_to_midnight_hours
                                                    : twelve_hour_hours;
}

NightValues night_values(std::string_view record_text) {
  const std::size_t shift = label_shift(record_text);
  NightValues values;
  values.day_digits = std::string(part(record_text, 1, day_digits_length));
  values.sunset_pm = field_number(record_text, sunset_field, shift);
  values.sunrise_am = field_number(record_text, sunrise_field, shift);
  values.twilight_end_pm = field_number(record_text, twilight_end_field, shift);
  values.twilight_begin_am = field_number(record_text, twilight_begin_field, shift);
  values.moon_sets = moon_sets(record_text, shift);
  const float moon_time = field_number(record_text, moon_event_time_field, shift);
  values.moon_time = shifted_for_noon_hour(record_text,
                                           shifted_for_morning(record_text, moon_time, shift), shift);
  return values;
}
