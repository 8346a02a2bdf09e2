#pragma once
// The one decoder of the report file's record: what the chart takes out of one record text
// (the day digits, the sun's and twilight's times and the moon's time and event, read from fixed
// character positions), and the moon time with its half in hours after noon, for the chart and
// the summary alike.
#include <string>
#include <string_view>

struct NightValues {
  std::string day_digits;       // the record text's first two characters, as they stand
  float sunset_pm = 0;          // hours after noon
  float sunrise_am = 0;         // clock hours
  float twilight_end_pm = 0;    // hours after noon
  float twilight_begin_am = 0;  // clock hours
  float moon_time = 0;          // hours after noon; a morning time is shifted past midnight
                                // (13-24), a time in the hour after noon (12.xx p.m.) is 0-1
  bool moon_sets = false;       // true: the moon sets at moon_time; false: it rises then
};

// The values of a record text: a report file's line without its leading blanks. Characters
// beyond the end read as empty (0, not "S"). A number beyond single precision fails with
// "Overflow".
NightValues night_values(std::string_view record_text);

// The record's moon time, hours on the 12-hour clock, with its half (am_half or pm_half), as
// hours after noon: a morning time below 12 moves past midnight (+12); 12.xx with " p.m." is the
// hour after noon (-12); 12.xx with " a.m." is the hour after midnight and stays.
double moon_hours_after_noon(double twelve_hour_hours, std::string_view half);
