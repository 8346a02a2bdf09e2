#pragma once
// A body's apparent geocentric place and its coordinates of date.
#include "ephemeris/precise_frame.h"

// Where a body is seen from the Earth's centre: its position vector in the true equator and
// equinox of date, with light time and aberration applied (au).
struct BodyPlace {
  double position[3] = {};
};

struct EquatorialPlace {
  double right_ascension_hours = 0;  // (0, 24]
  double declination_degrees = 0;    // [-90, 90]
};

// Right ascension and declination of date.
EquatorialPlace equatorial_place(const BodyPlace& place);

// Ecliptic longitude of date, degrees in [0, 360): measured along the ecliptic from the true
// equinox.
double ecliptic_longitude(const BodyPlace& place, const DateFrame& frame);
