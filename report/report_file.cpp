#include "report/report_file.h"

#include <cmath>

#include "console/files.h"
#include "console/number_text.h"
#include "console/text_output.h"

namespace {

constexpr const char* day_label_pattern = "###";
constexpr const char* value_pattern = "####.##";
constexpr std::size_t day_label_width = 3;
constexpr double label_wrap = 1000;           // three digits
constexpr double negative_label_wrap = 100;   // a minus sign and two digits

// The last `count` decimal digits of a whole number from 0 up, leading zeros included.
void append_last_digits(std::string& text, int whole, std::size_t count) {
  text.resize(text.size() + count);
  for (auto digit = text.end(); count-- > 0; whole /= 10) *--digit = static_cast<char>('0' + whole % 10);
}

// The day label in its three columns, also when "###" cannot hold it.
std::string day_label_text(float label) {
  std::string text = field_number_text(label, day_label_pattern);
  if (text.size() == day_label_width) return text;
  const double whole = std::round(std::fabs(double{label}));  // halves away from zero
  text.clear();
  if (label < 0) {
    text += '-';
    append_last_digits(text, static_cast<int>(std::fmod(whole, negative_label_wrap)), day_label_width - 1);
  } else {
    append_last_digits(text, static_cast<int>(std::fmod(whole, label_wrap)), day_label_width);
  }
  return text;
}

}  // namespace

std::string night_record_text(const NightRecord& record) {
  std::string text = day_label_text(record.day_label);
  for (float value : {record.sun_ra_hours, record.sun_dec_degrees, record.sunset_pm,
                      record.sunrise_am, record.twilight_end_pm, record.twilight_begin_am,
                      record.moon_ra_hours, record.moon_dec_degrees, record.moon_age_days,
                      record.moon_aspect_degrees})
    text += field_number_text(value, value_pattern);
  text += record.moon_event_mark;
  text += field_number_text(record.moon_event_time, value_pattern);
  text += record.moon_event_half;
  return text;
}

void open_report_file(const std::string& name) {
  open_text_file(name, FileMode::writing, report_channel);
}

void write_night_record(const NightRecord& record) {
  write_text(report_channel, night_record_text(record), ItemEnding::new_line);
}

void close_report_file() { close_all_files(); }
