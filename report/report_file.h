#pragma once
// The report file: one fixed-width 90-byte line per night (88 characters and CR LF), written
// on channel 1 and read back by the chart from fixed columns.
#include <string>

struct NightRecord {
  float day_label = 0;            // day of the month of the first night, +1 a night, not wrapped
  float sun_ra_hours = 0;         // the sun's right ascension at 6 p.m., hours
  float sun_dec_degrees = 0;      // the sun's declination at 6 p.m., degrees north
  float sunset_pm = 0;            // hours after noon (clock time - 12)
  float sunrise_am = 0;           // clock hours
  float twilight_end_pm = 0;      // end of evening twilight, hours after noon
  float twilight_begin_am = 0;    // beginning of morning twilight, clock hours
  float moon_ra_hours = 0;        // the moon's right ascension at 9 p.m., hours
  float moon_dec_degrees = 0;     // the moon's declination at 9 p.m., degrees north
  float moon_age_days = 0;        // the moon's age at 9 p.m., days
  float moon_aspect_degrees = 0;  // the moon's aspect to the sun at 9 p.m., degrees in (0, 360]
  std::string moon_event_mark;   // "  S": field 13 is a setting; "  R": a rising
  float moon_event_time = 0;             // 12-hour clock, hours
  std::string moon_event_half;   // " a.m." or " p.m."
};

// The record's 88 characters, without the line end: the day label as "###", eleven values as
// "####.##", the mark, the time as "####.##" and the half. A day label too wide for its three
// columns is written as its last three digits (1005 as 005), or below -99 as a minus sign and
// its last two digits, so that the line keeps its width.
std::string night_record_text(const NightRecord& record);

// Creates the report file under the name (emptied when it exists), on channel 1.
void open_report_file(const std::string& name);
// Appends the night's line and its CR LF.
void write_night_record(const NightRecord& record);
// Closes the report file, and every other open channel with it.
void close_report_file();
