#include "report/report_file.h"

#include <cmath>
#include <cstdio>

#include "console/files.h"
#include "console/number_text.h"
#include "console/text_output.h"

namespace {

constexpr double label_wrap = 1000;           // three digits
constexpr double negative_label_wrap = 100;   // a minus sign and two digits

// The day label in its three columns, also when "###" cannot hold it.
std::string day_label_text(float label) {
  const RecordField& field = record_fields[day_label_field];
  const std::string text = field_number_text(label, field.picture);
  if (text.size() == static_cast<std::size_t>(field.width)) return text;
  const double whole = std::round(std::fabs(double{label}));  // halves away from zero
  char digits[8];
  if (label < 0)
    std::snprintf(digits, sizeof digits, "-%02d",
                  static_cast<int>(std::fmod(whole, negative_label_wrap)));
  else
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(std::fmod(whole, label_wrap)));
  return digits;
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
