#pragma once
// The moon's apparent place from the Meeus lunar series.
//
// moon_track
//   Given:      first_tt, last_tt   TT, days from J2000.0, the span to interpolate over
//   Returned:   the moon's geocentric GCRS position and velocity at evenly spaced nodes
// apparent_moon, apparent_moon_at
//   Given:      track (or none), frame, tt (TT)
//   Returned:   the moon's apparent geocentric place of date, light time applied
//   Notes:      the interpolated place is within 0.01 arcsecond of the series for nodes 5
//               hours apart
//   Valid:      2.9 arcseconds rms, 18 at worst, against ELP/MPP02 from 1950 to 2100; the
//               series' secular terms hold for some centuries either side, unmeasured here
//   References: ERFA eraMoon98; Meeus, J. 1998, Astronomical Algorithms, 2nd ed., ch. 47
//               (ELP-2000/82 truncated)
#include "ephemeris/precise_frame.h"
#include "ephemeris/precise_place.h"

constexpr int moon_track_nodes = 5;

// The moon's geometric geocentric position and velocity (GCRS, au and au a day) at evenly
// spaced instants, between which it is interpolated.
struct MoonTrack {
  double first_tt = 0;   // days from J2000.0, TT: the first node
  double node_step = 0;  // days between nodes
  double position[moon_track_nodes][3] = {};
  double velocity[moon_track_nodes][3] = {};
};

// Nodes from first_tt to last_tt (TT), each from eraMoon98 (Meeus 1998: 2.9 arcseconds rms,
// 18 at worst against ELP/MPP02 from 1950 to 2100) as fitted over a span of days
// (precise_fits.h).
MoonTrack moon_track(double first_tt, double last_tt);

// The moon's apparent geocentric place at tt within the track's span: cubic Hermite
// interpolation of position and velocity between the two nearest nodes (under 0.01 arcsecond
// for nodes 5 hours apart), then light time and the frame of date.
BodyPlace apparent_moon(const MoonTrack& track, const DateFrame& frame, double tt);

// The same from the fitted eraMoon98 at tt itself, for any instant.
BodyPlace apparent_moon_at(const DateFrame& frame, double tt);
