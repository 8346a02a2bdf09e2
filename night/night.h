#pragma once
// One night of a report as data: everything the console report prints and the report file
// holds, computed from the site's numbers and the night's date, with no console, file or screen.
#include <cstddef>
#include <optional>
#include <span>

#include "astro/calendar_date.h"
#include "astro/day_number.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "ephemeris/precise_night.h"
#include "night/column_maths.h"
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

// The nights of a run from the date first on, one a day (the day moves on by one as the report
// counts it), computed ahead in blocks: nights[k] is compute_night() of the k-th night, bit for
// bit, with its day of the month as the label. Returns how many it computed: all of them, or
// the nights before the first that fails with "Overflow" (compute_night() of that night then
// reports the failure). The maths library's calls of a block go out together, to the vector
// functions where there are; the second form takes the functions given.
std::size_t compute_nights(const NightSite& site, CalendarDate first, std::span<Night> nights);
std::size_t compute_nights(const NightSite& site, CalendarDate first, std::span<Night> nights,
                           const ColumnMaths& maths);

// The date of the night after the night of date: its day one on, as stored.
CalendarDate next_night_date(CalendarDate date);

// The steps of a night that compute_nights() shares with compute_night(): the night's 6 p.m.
// and 9 p.m. (universal-time day numbers), the night from the sun's half, the moon's half added.
DayNumber six_pm_of_night(const NightSite& site, DayNumber date);
DayNumber nine_pm_of_night(DayNumber six_pm);
Night night_of_sun(const SunNight& sun, DayNumber six_pm, float day_label);
void add_moon_of_night(Night& night, const MoonNight& moon);
