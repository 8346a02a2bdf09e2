#pragma once
// The sun's place on the ecliptic from a mean orbit and the equation of centre.
#include "astro/day_number.h"
#include "astro/equatorial.h"

struct SunPosition {
  EclipticPosition ecliptic;  // longitude in (0, 360] degrees; latitude always 0
  float mean_anomaly = 0;     // degrees, not reduced: -3.762909 at day 0, +0.9856474 a day
};

// The sun at the instant d (days, universal time).
SunPosition sun_position(DayNumber d);
