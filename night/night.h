#pragma once
// One night of a report as data: everything the console report prints and the report file
// holds, computed from the site's numbers and the night's date, with no console, file or screen.
#include <optional>

#include "astro/day_number.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "ephemeris/precise_night.h"
#include "night/moon_night.h"
#include "night/moon_phase.h"
#include "night/night_site.h"
#include "night/sun_night.h"

struct Night {
  float day_label = 0;            // day of the month of the first night, +1 a night, not wrapped
  float sun_ra_hours = 0;         // the sun's right ascension at 6 p.m., hours
  float sun_dec_degrees = 0;      // the sun's declination at 6 p.m., degrees north
  SunCrossings sunset_sunrise;    // the sun at -0.85 degrees: sunset and sunrise
  SunCrossings twilight;          // the sun at -18 degrees: end and beginning of twilight
  float moon_ra_hours = 0;        // the moon's right ascension at 9 p.m., hours
  float moon_dec_degrees = 0;     // the moon's declination at 9 p.m., degrees north
  float moon_age_days = 0;        // the moon's age at 9 p.m., days
  float moon_aspect_degrees = 0;  // the moon's aspect to the sun at 9 p.m., degrees in (0, 360]
  AltitudePath moon = AltitudePath::crosses;  // the moon at +0.1 degrees
  std::optional<TwelveHourTime> moon_event;   // the evening's setting or rising (phase.event);
                                              // none when the moon does not cross
  MoonPhase phase;  // from the moon's aspect at 9 p.m.; its event is the one moon_event holds
  std::optional<PreciseMoonSky> moon_sky;     // the precise ephemeris only: when the moon is up
  DayNumber six_pm = 0;                       // 6 p.m. of the night, universal time
  SunPosition evening_sun;                    // the sun then, for every moon position
};

// The night base of the day number of the night's local date: day number - zone offset / 24,
// local midnight at which the night's date begins, universal-time days.
DayNumber night_base(DayNumber date_day_number, float zone_offset);

// The night whose local date begins at the day number date (0 h of that date), at the site;
// day_label is the night's day of the month as the report counts it (not wrapped). A value
// beyond single precision fails with "Overflow".
Night compute_night(const NightSite& site, DayNumber date, float day_label);

// compute_night() in its two halves, for a report that prints the sun before the moon is
// computed: the sun's half fills the day label and the sun's values and states; the moon's
// half, from the night's 6 p.m. sun, the moon's values, its state and its phase.
Night sun_half_of_night(const NightSite& site, DayNumber date, float day_label);
Night with_moon_half(const NightSite& site, Night night);
