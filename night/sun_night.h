#pragma once
// The sun's half of a night: its place at 6 p.m., sunset and sunrise, the end and the
// beginning of twilight.
#include "astro/day_number.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "night/night_site.h"

// Record values of a night on which the sun does not cross an altitude. The chart then draws
// both marks at midnight (no night, or no dark band), or at the top and the bottom of the
// chart (down, or dark, from 4 p.m. to 8 a.m.).
constexpr float stays_above_evening_pm = 12;
constexpr float stays_above_morning_am = 0;
constexpr float stays_below_evening_pm = 4;
constexpr float stays_below_morning_am = 8;

// The evening (hours after noon) and morning (clock hours) times of one altitude, and how the
// sun's path met it.
struct SunCrossings {
  AltitudePath path = AltitudePath::crosses;
  float evening_pm = 0;  // setting: sunset, or the end of twilight
  float morning_am = 0;  // rising: sunrise, or the beginning of twilight
};

struct SunNight {
  SunPosition evening_sun;       // the sun at 6 p.m., kept for every moon position of the night
  float ra_hours = 0;            // its right ascension, hours in (0, 24]
  float dec_degrees = 0;         // its declination, degrees north
  SunCrossings sunset_sunrise;   // at -0.85 degrees
  SunCrossings twilight;         // at -18 degrees
};

// The sun of the night whose 6 p.m. is the day number six_pm (universal time).
SunNight sun_night(const NightSite& site, DayNumber six_pm);
