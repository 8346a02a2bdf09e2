#pragma once
// Units shared by the astronomy, the night and the report.

constexpr double full_turn = 360;         // degrees in a circle
constexpr double hours_per_day = 24;      // hours of clock time, or of sidereal time, in a day
constexpr double degrees_per_hour = 15;   // of right ascension or hour angle
constexpr double noon = 12;               // hours after midnight
