#pragma once
// What the night's altitude searches look at: the site, the frame of date and the two bodies.
//
// night_sky
//   Given:      latitude, longitude (geodetic degrees), start, moon_start (UT, days from
//               J2000.0)
//   Returned:   the site, the frame, the Earth's state and TT - UT at the window's middle,
//               the moon's track from moon_start to the window's end, and the two places
//               fitted over the window
// sky_moon_from
//   Given:      sky, moon_start, end (UT)
//   Returned:   the sky's moon (its track and its fitted place) from moon_start to end
// fit_sky_places
//   Given:      sky (its site, frame, tracks and TT - UT), start, moon_start, end (UT)
//   Returned:   the sun's place fitted from start to end, the moon's from moon_start to end,
//               the apparent sidereal time at start
//   Notes:      Chebyshev series of degree 4 (sun) and 10 (moon); over the 20 hours from
//               4 p.m. within 1e-13 au of apparent_sun() and 6e-11 au of apparent_moon(),
//               0.00002 and 0.005 arcsecond, every night of 1900 to 2100 sampled every 15
//               minutes; over 24 and 25 hours from noon (the moon followed from noon, a whole
//               night's window) within 9e-11 au of apparent_moon(), 0.007 arcsecond (a night
//               every 3.7 days of 1900 to 2100, every 15 minutes)
// sky_altitude
//   Given:      sky, body, ut (UT1) within the fitted span
//   Returned:   the body's topocentric altitude, degrees: its fitted place, the sidereal
//               time carried on from the span's start at the Earth's rate of rotation
//   Valid:      the years of its parts: 1900 to 2100 for the Earth's series, the moon's
//               within its fit; TT - UT as delta_t_seconds() gives it
//   References: those of precise_frame.h, precise_sun.h, precise_moon.h, precise_altitude.h;
//               the fits as precise_chebyshev.h
#include "ephemeris/precise_altitude.h"
#include "ephemeris/precise_chebyshev.h"
#include "ephemeris/precise_frame.h"
#include "ephemeris/precise_moon.h"
#include "ephemeris/precise_sun.h"

constexpr double window_length = 1;  // days: a night's window, local noon to the next noon

enum class SkyBody {
  sun_centre,       // the sun's centre
  moon_upper_limb,  // the moon's upper limb, its semi-diameter from its distance to the site
};

struct NightSky {
  ObservingSite site;
  DateFrame frame;
  SunTrack sun;
  MoonTrack moon;
  double delta_t = 0;  // days, TT - UT
  // The places the altitudes take, fitted over the window (UT): the sun's apparent place
  // from the window's start, the moon's from the moon's start, both to its end; and the
  // apparent sidereal time at the window's start (radians, not reduced).
  ChebyshevSeries sun_place, moon_place;
  double window_start = 0;
  double sidereal_at_start = 0;
};

// The sky of a night's window from start (UT, days from J2000.0) at a site (geodetic
// degrees, north and east positive): the frame, the Earth's state and TT - UT at the
// window's middle, the moon's track from moon_start to the window's end, and the places fitted
// from them (fit_sky_places()).
NightSky night_sky(double latitude, double longitude, double start, double moon_start);

// The sky of any span [start, end] (UT, days from J2000.0) at an observing site, set up as
// night_sky() sets up a window's: the frame, the Earth's state and TT - UT at the span's
// middle, the moon's track from moon_start to end, and the places fitted over the span.
NightSky sky_over_span(const ObservingSite& site, double start, double moon_start, double end);

// The sky's moon followed from moon_start instead (UT, up to end): its track and its fitted
// place anew, the sun's left as it is.
void sky_moon_from(NightSky& sky, double moon_start, double end);

// The places the altitudes take, fitted from the sky's tracks (UT): the sun's apparent place
// from start to end, the moon's from moon_start to end (a span of no length is fitted over an
// hour from its start); and the apparent sidereal time at start.
void fit_sky_places(NightSky& sky, double start, double moon_start, double end);

// The body's topocentric altitude at ut (days from J2000.0, UT1) within the fitted span,
// degrees: its fitted place, the sidereal time carried on from the span's start at the Earth's
// rate of rotation.
double sky_altitude(const NightSky& sky, SkyBody body, double ut);

// The sine of the sun's centre's topocentric altitude at ut, from the same place and time.
double sky_sun_altitude_sine(const NightSky& sky, double ut);
