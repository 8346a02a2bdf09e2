#pragma once
// The sun's apparent place from the Earth's orbit.
#include "night/precise_frame.h"
#include "night/precise_place.h"

// The Earth's orbital state at one instant, from which the sun is placed for a day or so on
// either side.
struct SunTrack {
  double tt = 0;                                  // days from J2000.0, TT: the instant
  double earth_position[3] = {};                  // au, heliocentric, BCRS axes
  double earth_velocity[3] = {};                  // au a day, heliocentric
  double earth_barycentric_velocity[3] = {};      // au a day
  double sun_barycentric_velocity[3] = {};        // au a day
};

// The Earth's state at tt from eraEpv00 (the IAU 2000 fit to VSOP2000 and the DE405
// ephemeris; within a few milliarcseconds from 1900 to 2100, degrading slowly outside), as
// fitted over a span of days (precise_fits.h).
SunTrack sun_track(double tt);

// The sun's apparent geocentric place at tt: the Earth carried from the track's instant along
// its two-body orbit to second order (under 0.05 arcsecond within a day of it), the sun at the
// light time before, annual aberration (eraAb), then the frame of date.
BodyPlace apparent_sun(const SunTrack& track, const DateFrame& frame, double tt);
