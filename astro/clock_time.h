#pragma once
// From local sidereal time to the clock time of the site's zone.
#include "astro/day_number.h"

// Clock hours in an hour of sidereal time.
constexpr float clock_hours_per_sidereal_hour = 0.99727f;

// The zone's clock time, hours in (0, 24], of the local sidereal time (hours) on the day of d,
// for the site's longitude (degrees, east positive) and zone offset (hours, EST = -5).
float sidereal_to_clock_time(float sidereal_time, float longitude, DayNumber d, float zone_offset);

// sidereal_to_clock_time() in two steps, for several times on one day: the Greenwich sidereal
// time at 0 h of the day of d (hours, not reduced), then the clock time from it.
float greenwich_sidereal_at_0h(DayNumber d);
float clock_time_of_sidereal(float sidereal_time, float longitude, float greenwich_at_0h,
                             float zone_offset);
