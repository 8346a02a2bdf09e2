#pragma once
// The sun's apparent place from the Earth's orbit.
//
// sun_track
//   Given:      tt        TT, days from J2000.0
//   Returned:   the Earth's heliocentric position and velocity and the barycentric
//               velocities, and whether tt lies in the fit's years (eraEpv00's status)
//   Notes:      eraEpv00 as fitted over spans of 128 days (precise_fits.h): within 5e-9 au
//               of it, 0.001 arcsecond as the sun is seen
//   Valid:      1900 to 2100: within 4.6 km (heliocentric position) of DE405; outside, the
//               status warns and the error grows slowly
//   References: ERFA eraEpv00 (a fit to DE405 after VSOP2000: Moisson, X. & Bretagnon, P.
//               2001, Celest. Mech. Dyn. Astr. 80, 205)
// apparent_sun
//   Given:      track, frame, tt (TT)
//   Returned:   the sun's apparent geocentric place of date: light time, annual aberration
//   Notes:      the Earth moved from the track's instant on its two-body orbit to second
//               order: under 0.05 arcsecond within a day of it
//   Valid:      the track's years
//   References: ERFA eraAb (aberration: Klioner, S. 2003, AJ 125, 1580)
#include "ephemeris/precise_frame.h"
#include "ephemeris/precise_place.h"

// The Earth's orbital state at one instant, from which the sun is placed for a day or so on
// either side.
struct SunTrack {
  double tt = 0;                                  // days from J2000.0, TT: the instant
  double earth_position[3] = {};                  // au, heliocentric, BCRS axes
  double earth_velocity[3] = {};                  // au a day, heliocentric
  double earth_barycentric_velocity[3] = {};      // au a day
  double sun_barycentric_velocity[3] = {};        // au a day
  bool within_fit_years = true;                   // the instant within 1900 to 2100, the span
                                                  // of eraEpv00's fit (its status 0)
};

// The Earth's state at tt from eraEpv00 (the IAU 2000 fit to VSOP2000 and the DE405
// ephemeris; within a few milliarcseconds from 1900 to 2100, degrading slowly outside), as
// fitted over a span of days (precise_fits.h).
SunTrack sun_track(double tt);

// The sun's apparent geocentric place at tt: the Earth carried from the track's instant along
// its two-body orbit to second order (under 0.05 arcsecond within a day of it), the sun at the
// light time before, annual aberration (eraAb), then the frame of date.
BodyPlace apparent_sun(const SunTrack& track, const DateFrame& frame, double tt);
