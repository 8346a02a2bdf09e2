#pragma once
// One night of a report as data: everything the console report prints and the report file
// holds, computed from the site's numbers and the night's date, with no console, file or screen.
#include <optional>

#include "astro/day_number.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "ephemeris/precise_night.h"
#include "night/moon_phase.h"
#include "night/night_record.h"
#include "night/night_site.h"

// Which crossings of an altitude that the body crosses fall in the night's window. The model
// always has both; the precise ephemeris, near the polar circles, sometimes only one (the
// season's last sunset before the polar night, the first sunrise after it).
struct CrossingSides {
  bool evening = true;  // the setting (sunset, end of twilight) comes in the window
  bool morning = true;  // the rising (sunrise, beginning of twilight) comes in it
};

struct Night {
  NightRecord record;                                  // the values printed and written
  AltitudePath sunset_sunrise = AltitudePath::crosses;  // the sun at -0.85 degrees
  AltitudePath twilight = AltitudePath::crosses;        // the sun at -18 degrees
  AltitudePath moon = AltitudePath::crosses;            // the moon at +0.1 degrees
  CrossingSides sunset_sunrise_sides;                   // which of the sun's come, when it
  CrossingSides twilight_sides;                         // crosses
  MoonPhase phase;  // from the moon's aspect at 9 p.m.; its event is the one the record holds
  std::optional<PreciseMoonSky> moon_sky;  // the precise ephemeris only: when the moon is up
  DayNumber six_pm = 0;                                 // 6 p.m. of the night, universal time
  SunPosition evening_sun;                              // the sun then, for every moon position
};

// The night base of the day number of the night's local date: day number - zone offset / 24,
// local midnight at which the night's date begins, universal-time days.
DayNumber night_base(DayNumber date_day_number, float zone_offset);

// The night whose local date begins at the day number date (0 h of that date), at the site;
// day_label is the night's day of the month as the report counts it (not wrapped). A value
// beyond single precision fails with "Overflow".
Night compute_night(const NightSite& site, DayNumber date, float day_label);

// compute_night() in its two halves, for a report that prints the sun before the moon is
// computed: the sun's half fills fields 1 to 7 and the sun's states; the moon's half, from the
// night's 6 p.m. sun, fields 8 to 14, the moon's state and its phase.
Night sun_half_of_night(const NightSite& site, DayNumber date, float day_label);
Night with_moon_half(const NightSite& site, Night night);
