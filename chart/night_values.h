#pragma once
// What the chart takes out of one record text: the day digits, the sun's and twilight's times
// and the moon's time and event, read from fixed character positions.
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
