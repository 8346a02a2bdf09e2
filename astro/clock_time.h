#pragma once
// From local sidereal time to the clock time of the site's zone.
#include "astro/day_number.h"

// The zone's clock time, hours in (0, 24], of the local sidereal time (hours) on the day of d,
// for the site's longitude (degrees, east positive) and zone offset (hours, EST = -5).
float sidereal_to_clock_time(float sidereal_time, float longitude, DayNumber d, float zone_offset);
