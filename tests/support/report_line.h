#pragma once
// Report file lines for the tests, written by the report's own record writer from a few values.
#include <string>

#include "record/night_encoding.h"

struct ReportLineValues {
  int day_label = 15;
  double sunset_pm = 5.5;
  double sunrise_am = 6.5;
  double twilight_end_pm = 7.0;
  double twilight_begin_am = 5.0;
  const char* moon_event_mark = "  S";  // "  S" or "  R"
  double moon_event_time = 10.5;
  const char* moon_event_half = " p.m.";  // " a.m." or " p.m."
};

// The 88 characters of one night's line, without its CR LF; the sun's and the moon's places,
// age and aspect are fixed ordinary values.
inline std::string report_line(const ReportLineValues& v) {
  NightRecord record;
  record.day_label = static_cast<float>(v.day_label);
  record.sun_ra_hours = 12.34f;
  record.sun_dec_degrees = -5.67f;
  record.sunset_pm = static_cast<float>(v.sunset_pm);
  record.sunrise_am = static_cast<float>(v.sunrise_am);
  record.twilight_end_pm = static_cast<float>(v.twilight_end_pm);
  record.twilight_begin_am = static_cast<float>(v.twilight_begin_am);
  record.moon_ra_hours = 20.5f;
  record.moon_dec_degrees = 18.25f;
  record.moon_age_days = 10.2f;
  record.moon_aspect_degrees = 124.5f;
  record.moon_event_mark = v.moon_event_mark;
  record.moon_event_time = static_cast<float>(v.moon_event_time);
  record.moon_event_half = v.moon_event_half;
  return night_record_text(record);
}

// The line as the chart reads it back: without its leading blanks.
inline std::string record_text_of(const std::string& line) {
  return line.substr(line.find_first_not_of(' '));
}
