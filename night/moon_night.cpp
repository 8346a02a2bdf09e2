#include "night/moon_night.h"

#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "astro/moon.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double midnight_to_9pm = 0.875;       // days from local midnight to 9 p.m.
constexpr float moon_altitude = 0.1f;           // degrees, the moon's centre at setting and rising
constexpr float latest_next_morning = 12;       // hours: a first estimate up to noon is next morning
constexpr float one_pm = 13;                    // hours
constexpr float one_am = 1;                     // hours
constexpr float midnight = 24;                  // hours

RiseSetTimes moon_times(const EquatorialPosition& moon, const NightSite& site) {
  return rise_set_sidereal_times(moon.right_ascension, moon.declination, site.latitude,
                                 moon_altitude);
}

float event_sidereal_time(const RiseSetTimes& times, MoonEvent event) {
  return event == MoonEvent::setting ? times.setting : times.rising;
}

float clock_time(float sidereal_time, const NightSite& site, DayNumber d) {
  return sidereal_to_clock_time(sidereal_time, site.longitude, d, site.zone_offset);
}

}  // namespace

TwelveHourTime twelve_hour_time(float clock_hours) {
  TwelveHourTime time{clock_hours, am_half};
  if (time.hours >= midnight) {
    time.hours = as_single(time.hours - midnight);
  } else if (time.hours >= noon) {
    time.half = pm_half;
    if (time.hours >= one_pm) time.hours = as_single(time.hours - noon);
  }
  if (time.hours < one_am) time.hours = as_single(time.hours + noon);
  return time;
}

DayNumber moon_event_instant(DayNumber nine_pm, float first_estimate) {
  DayNumber day = nine_pm;
  if (first_estimate <= latest_next_morning) day = as_single(day + 1);
  return as_single(day - midnight_to_9pm + first_estimate / hours_per_day);
}

MoonNight moon_night(const NightSite& site, DayNumber nine_pm, const SunPosition& evening_sun) {
  const MoonPosition position = moon_position(nine_pm, evening_sun);
  const EquatorialPosition place = ecliptic_to_equatorial(position.ecliptic);
  MoonNight moon;
  moon.ra_hours = as_single(place.right_ascension / degrees_per_hour);
  moon.dec_degrees = place.declination;
  moon.age_days = moon_age(position.age_angle);
  moon.aspect_degrees = position.age_angle;
  moon.phase = moon_phase(position.age_angle);

  const MoonEvent event = moon.phase.event;
  const RiseSetTimes first_times = moon_times(place, site);
  if (first_times.path != AltitudePath::crosses) {
    moon.path = first_times.path;
    return moon;
  }
  const float first_estimate = clock_time(event_sidereal_time(first_times, event), site, nine_pm);
  const DayNumber instant = moon_event_instant(nine_pm, first_estimate);
  const RiseSetTimes refined_times = moon_times(
      ecliptic_to_equatorial(moon_position(instant, evening_sun).ecliptic), site);
  if (refined_times.path != AltitudePath::crosses) {
    moon.path = refined_times.path;
    return moon;
  }
  moon.event_time = twelve_hour_time(clock_time(event_sidereal_time(refined_times, event), site,
                                                instant));
  return moon;
}
