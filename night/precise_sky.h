#pragma once
// What the night's altitude searches look at: the site, the frame of date and the two bodies.
#include "night/precise_altitude.h"
#include "night/precise_chebyshev.h"
#include "night/precise_frame.h"
#include "night/precise_moon.h"
#include "night/precise_sun.h"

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
  // from the window's start, the moon's from moon_start, both to its end; and the apparent
  // sidereal time at the window's start (radians, not reduced).
  ChebyshevSeries sun_place, moon_place;
  double window_start = 0;
  double sidereal_at_start = 0;
};

// The sky of a night's window from start (UT, days from J2000.0) at a site (geodetic
// degrees, north and east positive): the frame, the Earth's state and TT - UT at the
// window's middle, and the moon's track from moon_start to the window's end; the places fitted
// from them (Chebyshev series of degree 4 for the sun and 10 for the moon over the window:
// within 1e-13 au of apparent_sun() and 6e-11 au of apparent_moon(), 0.00002 and 0.005
// arcsecond, every night of 1900 to 2100 sampled every 15 minutes).
NightSky night_sky(double latitude, double longitude, double start, double moon_start);

// The body's topocentric altitude at ut (days from J2000.0, UT1) within the window, degrees:
// its fitted place, the sidereal time carried on from the window's start at the Earth's rate of
// rotation.
double sky_altitude(const NightSky& sky, SkyBody body, double ut);
