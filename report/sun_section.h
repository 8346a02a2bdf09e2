#pragma once
// The sun's half of a night: its place at 6 p.m., sunset and sunrise, the end and the
// beginning of twilight.
#include "astro/rise_set.h"
#include "report/night_context.h"
#include "report/report_file.h"

// How the sun's night went at the two altitudes.
struct SunCrossings {
  AltitudePath sunset_sunrise;  // at -0.85 degrees
  AltitudePath twilight;        // at -18 degrees
};

// Record values of a night on which the sun does not cross an altitude. The chart then draws
// both marks at midnight (no night, or no dark band), or at the top and the bottom of the
// chart (down, or dark, from 4 p.m. to 8 a.m.).
constexpr float stays_above_evening_pm = 12;
constexpr float stays_above_morning_am = 0;
constexpr float stays_below_evening_pm = 4;
constexpr float stays_below_morning_am = 8;

// Sets the current day number to 6 p.m. of the night, keeps the sun of that instant in the
// night, and fills fields 1 to 7 of the record.
SunCrossings sun_fields(NightContext& night, NightRecord& record);
// The sun section: sun_fields(), then the sun's lines on the console.
void sun_section(NightContext& night, NightRecord& record);
