#pragma once
// The moon's elongation from the sun and the time since the new moon.
//
// elongation_degrees
//   Given:      moon, sun (apparent places of date), frame
//   Returned:   the moon's ecliptic longitude less the sun's, degrees in (0, 360]
// days_since_new_moon
//   Given:      frame, tt (TT), the elongation there
//   Returned:   days since the last new moon, at least 0
//   Notes:      the secant method from the mean synodic month, to about a second
//   Valid:      the moon's and the Earth's series' years
//   References: Meeus, J. 1998, Astronomical Algorithms, 2nd ed., ch. 49 (the mean synodic
//               month); ERFA eraMoon98, eraEpv00
#include "ephemeris/precise_frame.h"
#include "ephemeris/precise_place.h"
#include "ephemeris/precise_sun.h"

// The moon's elongation in ecliptic longitude from the sun, degrees in (0, 360]: the moon's
// ecliptic longitude of date less the sun's.
double elongation_degrees(const BodyPlace& moon, const BodyPlace& sun, const DateFrame& frame);

// Days since the last new moon (elongation 0) at or before tt (TT, days from J2000.0), given
// the elongation there (degrees): the instant found by the secant method from the mean
// synodic rate, to about a second, the moon from eraMoon98 at each step and the sun from one
// Earth state near the new moon. At least 0.
double days_since_new_moon(const DateFrame& frame, double tt, double elongation);
