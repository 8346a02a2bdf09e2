#pragma once
// One night from a precise ephemeris: where the sun and the moon stand, how old the moon is,
// and when each crosses its altitude as seen from the site, for one local date.
//
// The night is the window from local noon of the night's date to noon of the next day, on
// the zone's clock. Sunset and sunrise are the sun's centre at -0 deg 50' (standard refraction
// and semi-diameter), twilight its centre at -18 deg; the moon's event is its upper limb at
// -0 deg 34' seen from the site. Positions come from ERFA: the Earth (eraEpv00), the moon
// (eraMoon98), IAU 2000B precession-nutation; TT - UT from the Espenak-Meeus fit, and the
// clock's universal time is taken as UT1.
//
// precise_night
//   Given:      site      latitude and longitude (degrees), zone offset (hours)
//               date      day number of the night's local date
//   Returned:   the sun's place at 6 p.m., sunset and sunrise, the ends of twilight, the
//               moon's place, age and aspect at 9 p.m., its chosen event from 4 p.m., its
//               crossings through the window, and whether the night lies in the Earth
//               series' years
//   Notes:      events at the sampled altitudes' crossings (precise_crossings.h); a body
//               that does not cross says whether it stays above or below
//   Valid:      measured against PyEphem at ten sites from 1.35 N to 78.22 N and 77.85 S in
//               1900, 2000 and 2099: sun and twilight within 0.05 minute, the moon within 0.5
//               (tests/ephemeris/comparison); outside 1900 to 2100 unmeasured
//   References: ERFA (IAU SOFA); those of the routines it calls
#include <optional>

#include "base/altitude_path.h"

// A site as the night computation takes it.
struct PreciseSite {
  double latitude = 0;     // degrees, north positive; beyond [-90, 90] it is taken at the pole
  double longitude = 0;    // degrees, east positive (west negative)
  double zone_offset = 0;  // hours from Greenwich, east positive (EST = -5)
};

// How a body meets one altitude through the night's window.
struct PreciseCrossings {
  AltitudePath path = AltitudePath::crosses;  // crosses when it crosses at least once in the
                                              // window, else where the sampled altitudes stay
  std::optional<double> evening;  // the first setting in the window: hours after local noon
                                  // of the night's date, [0, 24); none when it does not set
  std::optional<double> morning;  // the first rising in the window: hours after local noon,
                                  // [0, 24); none when it does not rise
};

constexpr int max_moon_crossings = 8;  // a window holds one or two, three at most near the poles

// The moon's upper limb against -0 deg 34' through the window: up or down at the start of its
// span and every crossing after it, so that it is known to be up or down at every moment.
struct PreciseMoonSky {
  double start = 4;          // hours after local noon: 4 (4 p.m.), or 0 on a night whose dark
                             // begins before 4 p.m. (twilight ends before it, or never comes)
  bool up_at_start = false;  // the limb above the level at the start
  int crossing_count = 0;
  double crossing[max_moon_crossings] = {};  // hours after local noon, ascending, [start, 24):
                                             // each turns up into down or down into up
};

struct PreciseNight {
  double sun_ra_hours = 0;     // apparent geocentric right ascension of date at 6 p.m., (0, 24]
  double sun_dec_degrees = 0;  // apparent geocentric declination at 6 p.m., [-90, 90]
  PreciseCrossings sunset_sunrise;  // the sun's centre at -0 deg 50'
  PreciseCrossings twilight;        // the sun's centre at -18 deg: stays_above is twilight all
                                    // night, stays_below dark all night
  double moon_ra_hours = 0;        // apparent geocentric right ascension at 9 p.m., (0, 24]
  double moon_dec_degrees = 0;     // apparent geocentric declination at 9 p.m., [-90, 90]
  double moon_age_days = 0;        // days since the last new moon at 9 p.m., [0, about 30)
  double moon_aspect_degrees = 0;  // elongation in ecliptic longitude from the sun at 9 p.m.,
                                   // (0, 360]
  bool moon_sets = true;           // the event is the setting (aspect below 190), else the
                                   // rising
  AltitudePath moon_path = AltitudePath::crosses;  // how the upper limb meets -0 deg 34' from
                                                   // 4 p.m. to the window's end
  std::optional<double> moon_event;  // the first setting (or rising) from 4 p.m. in the window:
                                     // hours after local noon, [4, 24); none when there is none
  PreciseMoonSky moon_sky;           // when the moon is up through the window
  bool within_fit_years = true;      // the night within 1900 to 2100, the span of the Earth's
                                     // series (eraEpv00); outside it the places degrade slowly
};

// The night whose local calendar date begins at day number `date` (days from 0 h UT on
// 1979 December 31; 1980 January 1 is day 1; JD = 2444238.5 + date), for the zone's clock.
// Any input gives finite values: a non-finite number is taken as 0, and a date more than ten
// million days (about 27,000 years) from 1980 as that limit.
PreciseNight precise_night(const PreciseSite& site, double date);
