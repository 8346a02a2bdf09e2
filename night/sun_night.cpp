/*
 * Turns the sun's position at 6 p.m. into a night's sunset, sunrise and twilight times. One
 * position and one Greenwich sidereal time serve both altitudes, evening and morning alike, so the
 * sun's own motion during the night is left out. Each altitude goes from sidereal times to clock
 * times to hours counted from noon or midnight, and one that the sun doesn't cross has neither
 * time.
 */
#include "night/sun_night.h"

#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "base/single.h"
#include "base/units.h"

namespace {

SunCrossings crossings_at(const EquatorialPosition& sun, const NightSite& site,
                          float greenwich_at_0h, float altitude) {
  return sun_crossings(
      rise_set_sidereal_times(sun.right_ascension, sun.declination, site.latitude, altitude),
      site, greenwich_at_0h);
}

}  // namespace

SunCrossings sun_crossings(const RiseSetTimes& times, const NightSite& site,
                           float greenwich_at_0h) {
  if (times.path != AltitudePath::crosses) return {times.path, std::nullopt, std::nullopt};
  return sun_crossings_at(
      times.path,
      clock_time_of_sidereal(times.setting, site.longitude, greenwich_at_0h, site.zone_offset),
      clock_time_of_sidereal(times.rising, site.longitude, greenwich_at_0h, site.zone_offset));
}

SunCrossings sun_crossings_at(AltitudePath path, float setting_clock, float rising_clock) {
  if (path != AltitudePath::crosses) return {path, std::nullopt, std::nullopt};
  return {path, evening_hours_after_noon(setting_clock),
          morning_hours_after_midnight(rising_clock)};
}

float evening_hours_after_noon(float clock_hours) {
  // With noon at 12, a sunset at 18.5 becomes 6.5 and a twilight end at 0.25 becomes 12.25, so the
  // numbers keep growing through midnight.
  return as_single(clock_hours >= noon ? clock_hours - noon : clock_hours + noon);
}

float morning_hours_after_midnight(float clock_hours) {
  // A sunrise at 6 stays 6, a twilight beginning at 23.5 becomes -0.5, and 24 becomes 0.
  return clock_hours < noon ? clock_hours : as_single(clock_hours - hours_per_day);
}

SunNight sun_night_of(const SunPosition& evening_sun, const EquatorialPosition& sun,
                      const SunCrossings& sunset_sunrise, const SunCrossings& twilight) {
  SunNight night;
  night.evening_sun = evening_sun;
  night.ra_hours = as_single(sun.right_ascension / degrees_per_hour);
  night.dec_degrees = sun.declination;
  night.sunset_sunrise = sunset_sunrise;
  night.twilight = twilight;
  return night;
}

SunNight sun_night(const NightSite& site, DayNumber six_pm) {
  const SunPosition evening_sun = sun_position(six_pm);
  const EquatorialPosition sun = ecliptic_to_equatorial(evening_sun.ecliptic);
  const float greenwich_at_0h = greenwich_sidereal_at_0h(six_pm);
  return sun_night_of(evening_sun, sun,
                      crossings_at(sun, site, greenwich_at_0h, model_sunset_altitude),
                      crossings_at(sun, site, greenwich_at_0h, model_twilight_altitude));
}
