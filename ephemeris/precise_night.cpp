#include "ephemeris/precise_night.h"

#include <algorithm>
#include <cmath>

#include <erfam.h>

#include "base/units.h"
#include "ephemeris/precise_crossings.h"
#include "ephemeris/precise_moon_age.h"
#include "ephemeris/precise_sky.h"

namespace {

constexpr double day_zero_from_j2000 = 2444238.5 - ERFA_DJ00;  // days: JD of day number 0
constexpr double noon_of_date = 0.5;               // days after 0 h of the date
constexpr double six_pm = 6 / hours_per_day;       // days after noon: the sun's place
constexpr double nine_pm = 9 / hours_per_day;      // the moon's place, age and aspect
constexpr double four_pm = 4 / hours_per_day;      // the moon's event is searched from here
constexpr double sunset_altitude = -50.0 / 60;     // degrees, the sun's centre
constexpr double twilight_altitude = -18;          // degrees, the sun's centre
constexpr double moon_limb_altitude = -34.0 / 60;  // degrees, the moon's upper limb
constexpr double moon_rising_aspect = 190;         // degrees: from here the event is the rising
constexpr double date_limit = 1e7;                 // days from day 0

double finite_or_zero(double x) { return std::isfinite(x) ? x : 0; }

// Hours after the window's start of an instant within it, [0, 24).
double hours_after(double window_start, double instant) {
  const double hours = (instant - window_start) * hours_per_day;
  return std::clamp(hours, 0.0, std::nextafter(hours_per_day, 0.0));
}

std::optional<double> hours_after(double window_start, const std::optional<double>& instant) {
  if (!instant) return std::nullopt;
  return hours_after(window_start, *instant);
}

// The moon through the window from the series' start: its state there and every crossing.
PreciseMoonSky moon_sky_of(double window_start, double series_start,
                           const LevelCrossings& crossings) {
  PreciseMoonSky sky;
  sky.start = hours_after(window_start, series_start);
  sky.up_at_start = crossings.starts_above;
  for (int i = 0; i < crossings.count; ++i)
    sky.crossing[sky.crossing_count++] = hours_after(window_start, crossings.time[i]);
  return sky;
}

// The first setting (or rising) from 4 p.m., and how the moon meets the level from then on.
void add_moon_event(const PreciseMoonSky& sky, PreciseNight& night) {
  bool up = sky.up_at_start;
  bool crossed = false;
  for (int i = 0; i < sky.crossing_count; ++i) {
    const double when = sky.crossing[i];
    const bool setting = up;
    up = !up;
    if (when < four_pm * hours_per_day) continue;
    crossed = true;
    if (setting == night.moon_sets && !night.moon_event) night.moon_event = when;
  }
  // Without a crossing from 4 p.m., the state there, after every crossing before it.
  if (!crossed) night.moon_path = up ? AltitudePath::stays_above : AltitudePath::stays_below;
}

// The moon's series starts at 4 p.m., or at noon when the dark begins before 4 p.m.
bool dark_before_four_pm(const PreciseCrossings& twilight) {
  if (twilight.path != AltitudePath::crosses) return twilight.path == AltitudePath::stays_below;
  return !twilight.evening || *twilight.evening < four_pm * hours_per_day;
}

PreciseCrossings night_crossings(double window_start, const LevelCrossings& crossings) {
  PreciseCrossings night;
  night.path = crossings.path;
  night.evening = hours_after(window_start, crossings.first_setting);
  night.morning = hours_after(window_start, crossings.first_rising);
  return night;
}

}  // namespace

PreciseNight precise_night(const PreciseSite& site, double date) {
  date = std::clamp(finite_or_zero(date), -date_limit, date_limit);
  const double zone_offset = finite_or_zero(site.zone_offset);
  const double start = day_zero_from_j2000 + date + noon_of_date - zone_offset / hours_per_day;  // UT
  const double end = start + window_length;  // the next noon

  NightSky sky = night_sky(finite_or_zero(site.latitude), finite_or_zero(site.longitude), start,
                           start + four_pm);

  PreciseNight night;
  night.within_fit_years = sky.sun.within_fit_years;
  const EquatorialPlace sun = equatorial_place(
      apparent_sun(sky.sun, sky.frame, start + six_pm + sky.delta_t));
  night.sun_ra_hours = sun.right_ascension_hours;
  night.sun_dec_degrees = sun.declination_degrees;
  const AltitudeSeries sun_series = altitude_series(sky, SkyBody::sun_centre, start, end);
  const double sun_levels[] = {sunset_altitude, twilight_altitude};
  LevelCrossings sun_crossings[2];
  levels_crossings(sky, SkyBody::sun_centre, sun_series, sun_levels, 2, sun_crossings);
  night.sunset_sunrise = night_crossings(start, sun_crossings[0]);
  night.twilight = night_crossings(start, sun_crossings[1]);

  const double moon_tt = start + nine_pm + sky.delta_t;
  const BodyPlace moon_place = apparent_moon(sky.moon, sky.frame, moon_tt);
  const EquatorialPlace moon = equatorial_place(moon_place);
  night.moon_ra_hours = moon.right_ascension_hours;
  night.moon_dec_degrees = moon.declination_degrees;
  night.moon_aspect_degrees =
      elongation_degrees(moon_place, apparent_sun(sky.sun, sky.frame, moon_tt), sky.frame);
  night.moon_age_days = days_since_new_moon(sky.frame, moon_tt, night.moon_aspect_degrees);
  night.moon_sets = night.moon_aspect_degrees < moon_rising_aspect;
  const double moon_start = dark_before_four_pm(night.twilight) ? start : start + four_pm;
  if (moon_start < start + four_pm) sky_moon_from(sky, moon_start, end);
  const AltitudeSeries moon_series =
      altitude_series(sky, SkyBody::moon_upper_limb, moon_start, end);
  const LevelCrossings moon_crossings =
      level_crossings(sky, SkyBody::moon_upper_limb, moon_series, moon_limb_altitude);
  night.moon_sky = moon_sky_of(start, moon_start, moon_crossings);
  add_moon_event(night.moon_sky, night);
  return night;
}
