#pragma once
// A body's apparent geocentric place and its coordinates of date.
//
// equatorial_place
//   Given:      place     a position of date, au
//   Returned:   right ascension, hours in (0, 24], declination, degrees
// ecliptic_longitude
//   Given:      place, frame (its true obliquity)
//   Returned:   ecliptic longitude of date, degrees in [0, 360)
//   Valid:      any year: geometry only
//   References: ERFA eraC2s, eraAnp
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
