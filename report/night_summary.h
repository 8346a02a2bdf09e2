#pragma once
// One line of the dark-hours summary as data: the night's dark window, the part of it with the
// moon up, and the hours that are both dark and moonless, from the night's printed values.
//
// Every hour here is counted after noon of the night's date, 0 to 24: 4 p.m. is 4, midnight
// 12, 8 a.m. the next morning 20. Each time is taken at the minute the report prints for it
// (its whole hours and minutes, cut, not rounded), so the summary agrees with the report to the
// minute; the record's values are read before the file's rounding.
#include <vector>

#include "astro/rise_set.h"
#include "night/night.h"

constexpr float hours_after_noon_end = 24;  // noon of the next day

// A stretch of the night in hours after noon, 0 <= start <= end <= 24; start == end: none.
struct HourSpan {
  float start = 0;
  float end = 0;
};

struct NightSummary {
  AltitudePath sun = AltitudePath::crosses;       // the sun at -0.85 degrees
  // The sun at -18 degrees. crosses: a dark window; stays_above: no astronomical darkness;
  // stays_below: dark all night.
  AltitudePath twilight = AltitudePath::crosses;
  AltitudePath moon = AltitudePath::crosses;      // the moon at +0.1 degrees
  bool sunset_comes = true;       // the sun sets in the window (when it crosses)
  bool dark_from_twilight = true;  // the dark window begins at the end of evening twilight;
                                   // else it runs from noon
  bool dark_to_twilight = true;    // it ends at the beginning of morning twilight; else it runs
                                   // to the next noon
  float sunset = 0;               // hours after noon; 0 when there is no sunset
  HourSpan dark;                  // end of evening to beginning of morning twilight; 0 to 24
                                  // when dark all night, none without astronomical darkness
  std::vector<HourSpan> moon_in_dark;  // the parts of the dark window with the moon up, in
                                       // order; none if it is not up while dark
  float moonless_dark_hours = 0;  // length of the dark window less the moon's parts, 0 to 24
};

// The summary of a computed night. The record's times are read as the chart reads them: the
// sunset and the end of twilight as hours after noon (12 or more: after midnight), sunrise and
// the beginning of twilight as clock hours of the next morning (below 0: before midnight), both
// taken round the clock into 0 to 24 after noon; the moon's time on the 12-hour clock with its
// half by the record's decoder (" p.m." 12.xx the hour after noon, " a.m." 12.xx the hour after
// midnight). The values are the night's record, before the file's rounding. A setting
// moon is up from noon until it sets, a rising moon from its rising to the next noon; a night
// that knows the moon's crossings (the precise ephemeris) has it up between them as they
// say, each taken at its minute. A dark window whose morning end comes before its evening start
// runs past the next noon: it is cut there.
NightSummary night_summary(const Night& night);

// The length of a span in hours, 0 to 24.
float span_hours(HourSpan span);
// The length of the parts together, hours.
float spans_hours(const std::vector<HourSpan>& spans);
