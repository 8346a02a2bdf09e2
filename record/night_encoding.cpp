#include "record/night_encoding.h"

#include <cmath>

#include "console/number_text.h"
#include "record/chart_frame.h"

namespace {

constexpr double label_wrap = 1000;           // three digits
constexpr double negative_label_wrap = 100;   // a minus sign and two digits
constexpr float twelve_o_clock = 12;          // hours on the 12-hour clock
constexpr float last_before_twelve = 11.99f;  // the file's last value below 12

// The moon's values on a night without its event: up all night, a setting at the chart's
// bottom; down (or no event), a setting before the chart's top.
constexpr float moon_up_all_night_time = chart_bottom_am;
constexpr float moon_down_all_night_time = 0;

// The last `count` decimal digits of a whole number from 0 up, leading zeros included.
void append_last_digits(std::string& text, int whole, std::size_t count) {
  text.resize(text.size() + count);
  for (auto digit = text.end(); count-- > 0; whole /= 10)
    *--digit = static_cast<char>('0' + whole % 10);
}

// The day label in its three columns, also when "###" cannot hold it.
std::string day_label_text(float label) {
  const RecordField& field = record_fields[day_label_field];
  std::string text = field_number_text(label, field.picture);
  const auto width = static_cast<std::size_t>(field.width);
  if (text.size() == width) return text;
  const double whole = std::round(std::fabs(double{label}));  // halves away from zero
  text.clear();
  if (label < 0) {
    text += '-';
    append_last_digits(text, static_cast<int>(std::fmod(whole, negative_label_wrap)), width - 1);
  } else {
    append_last_digits(text, static_cast<int>(std::fmod(whole, label_wrap)), width);
  }
  return text;
}

// The evening and morning values of one altitude of the sun.
void write_sun_crossings(const SunCrossings& sun, float& evening_pm, float& morning_am) {
  switch (sun.path) {
    case AltitudePath::crosses:
      evening_pm = sun.evening_pm.value_or(chart_top_pm);
      morning_am = sun.morning_am.value_or(chart_bottom_am);
      return;
    case AltitudePath::stays_above:  // no night, or no dark band: both at midnight
      evening_pm = midnight_pm;
      morning_am = midnight_am;
      return;
    case AltitudePath::stays_below:  // down, or dark, from the top to the bottom
      evening_pm = chart_top_pm;
      morning_am = chart_bottom_am;
      return;
  }
}

void write_moon_event(const Night& night, NightRecord& record) {
  if (night.moon == AltitudePath::crosses && night.moon_event) {
    record.moon_event_mark = night.phase.event == MoonEvent::setting ? setting_mark : rising_mark;
    record.moon_event_time = record_moon_time(night.moon_event->hours);
    record.moon_event_half = night.moon_event->half;
    return;
  }
  const bool up = night.moon == AltitudePath::stays_above;
  record.moon_event_mark = setting_mark;
  record.moon_event_time = up ? moon_up_all_night_time : moon_down_all_night_time;
  record.moon_event_half = up ? am_half : pm_half;
}

}  // namespace

float record_moon_time(float twelve_hour_hours) {
  const std::string_view picture = record_fields[moon_event_time_field].picture;
  if (twelve_hour_hours < twelve_o_clock &&
      field_number_text(twelve_hour_hours, picture) == field_number_text(twelve_o_clock, picture))
    return last_before_twelve;
  return twelve_hour_hours;
}

NightRecord night_record(const Night& night) {
  NightRecord record;
  record.day_label = night.day_label;
  record.sun_ra_hours = night.sun_ra_hours;
  record.sun_dec_degrees = night.sun_dec_degrees;
  write_sun_crossings(night.sunset_sunrise, record.sunset_pm, record.sunrise_am);
  write_sun_crossings(night.twilight, record.twilight_end_pm, record.twilight_begin_am);
  record.moon_ra_hours = night.moon_ra_hours;
  record.moon_dec_degrees = night.moon_dec_degrees;
  record.moon_age_days = night.moon_age_days;
  record.moon_aspect_degrees = night.moon_aspect_degrees;
  write_moon_event(night, record);
  return record;
}

std::string night_record_text(const NightRecord& record) {
  std::string text = day_label_text(record.day_label);
  for (std::size_t i = day_label_field + 1; i < record_fields.size(); ++i) {
    const RecordField& field = record_fields[i];
    text += field.number != nullptr ? field_number_text(record.*field.number, field.picture)
                                    : record.*field.text;
  }
  return text;
}
