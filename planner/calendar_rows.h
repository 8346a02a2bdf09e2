#pragma once
// The darkness calendar of a run of whole nights: each night as a row on the zone's clock.
#include <span>
#include <string>

#include "base/zone.h"
#include "gfx/calendar_plot.h"
#include "night/night_sky.h"

// What the calendar's title and corner say.
struct CalendarHeading {
  std::string site_name;   // "London"; may be empty
  double latitude = 0;     // degrees, north positive
  double longitude = 0;    // degrees, east positive
  std::string ephemeris;   // "precise ephemeris"
  std::string program;     // "kestavo 1.0.0"
};

// The row of one night: the sky's shades from its crossings of the four sun levels, the moon's
// up-time from its crossings, its light at mid-dark, the moonless dark total, and a note for a
// night without its usual events (midnight sun, polar night, no darkness) or with a clock
// change.
CalendarRow calendar_row(const WholeNight& night, const Zone& zone, bool best);

// The calendar of the nights (best[i] marks night i), with the axis cut to the hours the
// nights need: from an hour before the first dusk to an hour after the last dawn, or the whole
// window when a night never has day or never has night.
CalendarPlot calendar_plot(std::span<const WholeNight> nights, std::span<const bool> best,
                           const Zone& zone, const CalendarHeading& heading);

// Hours of the zone's clock after the night's local noon at an instant of the night.
double axis_hour(const WholeNight& night, const Zone& zone, UtcTime instant);
