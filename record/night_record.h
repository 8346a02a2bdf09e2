#pragma once
// The night record: one night of a report as the report file holds it, one fixed-width line of
// 88 characters and CR LF, and the one table of its fields that the writer and the chart share.
#include <array>
#include <string>
#include <string_view>

#include "console/text_output.h"
#include "night/moon_night.h"

// The report file's name when the user gives none.
constexpr std::string_view default_report_file_name = "SUN.TWI";
constexpr int record_text_length = 88;  // characters of a record, without its line end
// Bytes of a record in the file, with its line end: 90.
constexpr int record_length = record_text_length + static_cast<int>(file_line_end.size());

struct NightRecord {
  float day_label = 0;            // day of the month of the first night, +1 a night, not wrapped
  float sun_ra_hours = 0;         // the sun's right ascension at 6 p.m., hours
  float sun_dec_degrees = 0;      // the sun's declination at 6 p.m., degrees north
  float sunset_pm = 0;            // hours after noon, [0, 24): 12 and more is after midnight
  float sunrise_am = 0;           // hours after midnight, [-12, 12): below 0 is before midnight
  float twilight_end_pm = 0;      // end of evening twilight, hours after noon, [0, 24)
  float twilight_begin_am = 0;    // beginning of morning twilight, hours after midnight, [-12, 12)
  float moon_ra_hours = 0;        // the moon's right ascension at 9 p.m., hours
  float moon_dec_degrees = 0;     // the moon's declination at 9 p.m., degrees north
  float moon_age_days = 0;        // the moon's age at 9 p.m., days
  float moon_aspect_degrees = 0;  // the moon's aspect to the sun at 9 p.m., degrees in (0, 360]
  std::string moon_event_mark;    // "  S": the event time is a setting; "  R": a rising
  float moon_event_time = 0;      // 12-hour clock, hours
  std::string moon_event_half;    // " a.m." or " p.m."
};

// One field of the record: where it stands, how it is written and what the chart reads of it.
struct RecordField {
  int column;                        // first column of the line, 1 to 88
  int width;                         // characters
  std::string_view picture;          // "###" or "####.##" for a number; empty for a text
  float NightRecord::*number;        // the value of a number field; null for a text
  std::string NightRecord::*text;    // the value of a text field; null for a number
  int chart_width;                   // characters the chart reads as its number; 0: not read
};

constexpr std::string_view day_label_picture = "###";
constexpr std::string_view value_picture = "####.##";

// The fourteen fields in the order of the line. The chart reads its numbers from the record
// text (the line less its leading blanks), from the field's column on, chart_width characters:
// for a two-digit day that stops one column short of sunset, twilight and the moon's time.
constexpr std::array<RecordField, 14> record_fields{{
    {1, 3, day_label_picture, &NightRecord::day_label, nullptr, 0},
    {4, 7, value_picture, &NightRecord::sun_ra_hours, nullptr, 0},
    {11, 7, value_picture, &NightRecord::sun_dec_degrees, nullptr, 0},
    {18, 7, value_picture, &NightRecord::sunset_pm, nullptr, 5},
    {25, 7, value_picture, &NightRecord::sunrise_am, nullptr, 6},
    {32, 7, value_picture, &NightRecord::twilight_end_pm, nullptr, 5},
    {39, 7, value_picture, &NightRecord::twilight_begin_am, nullptr, 5},
    {46, 7, value_picture, &NightRecord::moon_ra_hours, nullptr, 0},
    {53, 7, value_picture, &NightRecord::moon_dec_degrees, nullptr, 0},
    {60, 7, value_picture, &NightRecord::moon_age_days, nullptr, 0},
    {67, 7, value_picture, &NightRecord::moon_aspect_degrees, nullptr, 0},
    {74, 3, {}, nullptr, &NightRecord::moon_event_mark, 0},
    {77, 7, value_picture, &NightRecord::moon_event_time, nullptr, 5},
    {84, 5, {}, nullptr, &NightRecord::moon_event_half, 0},
}};

// The fields by name, as indexes into record_fields.
enum RecordFieldIndex : std::size_t {
  day_label_field, sun_ra_field, sun_dec_field, sunset_field, sunrise_field,
  twilight_end_field, twilight_begin_field, moon_ra_field, moon_dec_field, moon_age_field,
  moon_aspect_field, moon_event_mark_field, moon_event_time_field, moon_event_half_field,
};

// The texts of field 12; field 14 holds the 12-hour clock's am_half or pm_half.
constexpr std::string_view setting_mark = "  S";
constexpr std::string_view rising_mark = "  R";
