#pragma once
// Report file lines for the chart's tests, laid out column for column as the report writes them.
#include <cstdio>
#include <string>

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

// The 88 characters of one night's line, without its CR LF.
inline std::string report_line(const ReportLineValues& v) {
  char line[128];
  std::snprintf(line, sizeof line, "%3d%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%s%7.2f%s",
                v.day_label, 12.34, -5.67, v.sunset_pm, v.sunrise_am, v.twilight_end_pm,
                v.twilight_begin_am, 20.5, 18.25, 10.2, 124.5, v.moon_event_mark, v.moon_event_time,
                v.moon_event_half);
  return line;
}

// The line as the chart reads it back: without its leading blanks.
inline std::string record_text_of(const std::string& line) {
  return line.substr(line.find_first_not_of(' '));
}
