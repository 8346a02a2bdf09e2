#pragma once
// The moon's half of a night: its place, age, aspect and phase at 9 p.m., and its setting
// (waxing or full) or rising (waning) in the evening, refined once.
#include <string>

#include "astro/rise_set.h"
#include "report/night_context.h"
#include "report/report_file.h"

// A clock time on the 12-hour clock: 1 up to (not including) 13 hours and its half of the day.
struct TwelveHourTime {
  float hours;
  std::string half;  // " a.m." or " p.m."
};

// Record values of a night on which the moon does not cross +0.1 degrees. Both are a setting:
// the chart draws the bar from 8 a.m. up over the whole night, or from before 4 p.m., which
// leaves only the bar's two end pixels at the top edge of the chart.
constexpr float stays_up_event_time = 8;
inline const std::string stays_up_event_half = " a.m.";
constexpr float stays_down_event_time = 0;
inline const std::string stays_down_event_half = " p.m.";

// A clock time in hours (0, 24] on the 12-hour clock: from 12 on " p.m." (12 subtracted from
// 13 on), before 1 a.m. 12 added; midnight (24) is 12 " a.m.".
TwelveHourTime twelve_hour_time(float clock_hours);

// The instant of the moon event's first estimate: the clock time (hours) on the date of the
// night base, or on the next date when it is 12 or earlier, from the day number at 9 p.m.
DayNumber moon_event_instant(DayNumber nine_pm, float first_estimate);

// Moves the current day number to 9 p.m. and then to the moon event, and fills fields 8 to 14
// of the record. Returns how the moon's path met the altitude: crosses, or the moon stays up or
// down all night (then fields 12 to 14 hold the values above).
AltitudePath moon_fields(NightContext& night, NightRecord& record);
// The moon section: moon_fields(), then the moon's lines on the console.
void moon_section(NightContext& night, NightRecord& record);
