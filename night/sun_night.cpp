#include "night/sun_night.h"

#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr float sunset_altitude = -0.85f;  // degrees, the sun's centre
constexpr float twilight_altitude = -18;   // degrees, astronomical twilight

SunCrossings crossings_at(const EquatorialPosition& sun, const NightSite& site, DayNumber six_pm,
                          float altitude) {
  const RiseSetTimes times =
      rise_set_sidereal_times(sun.right_ascension, sun.declination, site.latitude, altitude);
  if (times.path != AltitudePath::crosses) return {times.path, std::nullopt, std::nullopt};
  const float setting =
      sidereal_to_clock_time(times.setting, site.longitude, six_pm, site.zone_offset);
  const float rising =
      sidereal_to_clock_time(times.rising, site.longitude, six_pm, site.zone_offset);
  return {times.path, evening_hours_after_noon(setting), morning_hours_after_midnight(rising)};
}

}  // namespace

float evening_hours_after_noon(float clock_hours) {
  return as_single(clock_hours >= noon ? clock_hours - noon : clock_hours + noon);
}

float morning_hours_after_midnight(float clock_hours) {
  return clock_hours < noon ? clock_hours : as_single(clock_hours - hours_per_day);
}

SunNight sun_night(const NightSite& site, DayNumber six_pm) {
  SunNight night;
  night.evening_sun = sun_position(six_pm);
  const EquatorialPosition sun = ecliptic_to_equatorial(night.evening_sun.ecliptic);
  night.ra_hours = as_single(sun.right_ascension / degrees_per_hour);
  night.dec_degrees = sun.declination;
  night.sunset_sunrise = crossings_at(sun, site, six_pm, sunset_altitude);
  night.twilight = crossings_at(sun, site, six_pm, twilight_altitude);
  return night;
}
