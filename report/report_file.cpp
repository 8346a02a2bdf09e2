#include "report/report_file.h"

#include <cmath>

#include "console/files.h"
#include "console/number_text.h"
#include "console/text_output.h"

namespace {

constexpr double label_wrap = 1000;           // three digits
constexpr double negative_label_wrap = 100;   // a minus sign and two digits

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

}  // namespace

std::string night_record_text(const NightRecord& record) {
  std::string text = day_label_text(record.day_label);
  for (std::size_t i = day_label_field + 1; i < record_fields.size(); ++i) {
    const RecordField& field = record_fields[i];
    text += field.number != nullptr ? field_number_text(record.*field.number, field.picture)
                                    : record.*field.text;
  }
  return text;
}

void open_report_file(const std::string& name) {
  open_text_file(name, FileMode::replacing, report_channel);
}

void write_night_record(const NightRecord& record) {
  write_file_text(report_channel, night_record_text(record), ItemEnding::new_line);
}

void close_report_file() { close_all_files(); }
