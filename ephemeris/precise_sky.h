#pragma once
// What the night's altitude searches look at: the site, the frame of date and the two bodies.
//
// night_sky
//   Given:      latitude, longitude (geodetic degrees), start, moon_start (UT, days from
//               J2000.0)
//   Returned:   the site, the frame, the Earth's state and TT - UT at the window's middle,
//               the moon's track from moon_start to the window's end
// sky_altitude
//   Given:      sky, body, ut (UT1)
//   Returned:   the body's topocentric altitude, degrees
//   Valid:      the years of its parts: 1900 to 2100 for the Earth's series, the moon's
//               within its fit; TT - UT as delta_t_seconds() gives it
//   References: those of precise_frame.h, precise_sun.h, precise_moon.h, precise_altitude.h
#include "ephemeris/precise_altitude.h"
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
};

// The sky of a night's window from start (UT, days from J2000.0) at a site (geodetic
// degrees, north and east positive): the frame, the Earth's state and TT - UT at the
// window's middle, and the moon's track from moon_start to the window's end.
NightSky night_sky(double latitude, double longitude, double start, double moon_start);

// The body's topocentric altitude at ut (days from J2000.0, UT1), degrees.
double sky_altitude(const NightSky& sky, SkyBody body, double ut);
