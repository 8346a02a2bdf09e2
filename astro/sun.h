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

// sun_position() in two steps, for a caller that takes the sines of many instants at once.
struct SunAnomaly {
  float motion = 0;        // degrees of mean longitude since day 0, not reduced
  float mean_anomaly = 0;  // degrees, not reduced
};
SunAnomaly sun_anomaly(DayNumber d);
// The mean anomaly in radians: the argument of the sine that the equation of centre, and the
// moon's corrections of the night, take.
double anomaly_radians(float mean_anomaly);
// The sun from its anomaly and the sine of anomaly_radians() of it.
SunPosition sun_from_anomaly(const SunAnomaly& anomaly, double anomaly_sine);
