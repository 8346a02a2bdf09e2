/*
 * Works out the Moon's place, age and phase at 9 p.m. and the clock time of the rising or setting
 * that its phase calls for. The event is found in two passes: the position at 9 p.m. gives a first
 * estimate, and the position at that estimated instant gives the time reported. moon_night runs
 * the whole sequence for one night, while the steps are also separate functions that take and
 * return plain values. A Moon that does not cross the altitude in either pass yields a path
 * instead of a time.
 */
#include "night/moon_night.h"

#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "astro/moon.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double midnight_to_9pm = 0.875;       // days from local midnight to 9 p.m.
constexpr float latest_next_morning = 12;       // hours: a first estimate up to noon is next morning
constexpr float one_pm = 13;                    // hours
constexpr float one_am = 1;                     // hours
constexpr float midnight = 24;                  // hours

RiseSetTimes moon_times(const EquatorialPosition& moon, const NightSite& site) {
  return rise_set_sidereal_times(moon.right_ascension, moon.declination, site.latitude,
                                 model_moon_altitude);
}

float clock_time(float sidereal_time, const NightSite& site, DayNumber d) {
  return sidereal_to_clock_time(sidereal_time, site.longitude, d, site.zone_offset);
}

}  // namespace

// 13.25 becomes 1.25 p.m., 12.5 stays 12.5 p.m., and 0.5 becomes 12.5 a.m. Hours from 24 up wrap
// first, so 24.5 also ends as 12.5 a.m.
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
  // Steps back from 9 p.m. to midnight, then forward by the estimate. An estimate of 18 lands
  // 0.125 days before 9 p.m.; one of 6 lands 0.375 days after it, thanks to the added day.
  return as_single(day - midnight_to_9pm + first_estimate / hours_per_day);
}

MoonNight moon_at_nine_pm(const MoonPosition& position, const EquatorialPosition& place) {
  MoonNight moon;
  moon.ra_hours = as_single(place.right_ascension / degrees_per_hour);
  moon.dec_degrees = place.declination;
  moon.age_days = moon_age(position.age_angle);
  moon.aspect_degrees = position.age_angle;
  moon.phase = moon_phase(position.age_angle);
  return moon;
}

float event_sidereal_time(const RiseSetTimes& times, MoonEvent event) {
  return event == MoonEvent::setting ? times.setting : times.rising;
}

DayNumber first_estimate_instant(const NightSite& site, DayNumber nine_pm, MoonEvent event,
                                 const RiseSetTimes& first_times) {
  return moon_event_instant(nine_pm,
                            clock_time(event_sidereal_time(first_times, event), site, nine_pm));
}

void set_moon_event(MoonNight& moon, const NightSite& site, const RiseSetTimes& first_times,
                    DayNumber instant, const RiseSetTimes& refined_times) {
  const bool crosses = first_times.path == AltitudePath::crosses &&
                       refined_times.path == AltitudePath::crosses;
  // The 0 is only a filler: set_moon_event_at ignores the clock time when either pass has no
  // crossing.
  const float event_clock =
      crosses ? clock_time(event_sidereal_time(refined_times, moon.phase.event), site, instant)
              : 0;
  set_moon_event_at(moon, first_times, refined_times, event_clock);
}

void set_moon_event_at(MoonNight& moon, const RiseSetTimes& first_times,
                       const RiseSetTimes& refined_times, float event_clock) {
  // Without a crossing at 9 p.m., or else at the refined instant, no event.
  const AltitudePath path =
      first_times.path != AltitudePath::crosses ? first_times.path : refined_times.path;
  // The first pass decides before the second, and event_time is left untouched.
  if (path != AltitudePath::crosses) {
    moon.path = path;
    return;
  }
  moon.event_time = twelve_hour_time(event_clock);
}

MoonNight moon_night(const NightSite& site, DayNumber nine_pm, const SunPosition& evening_sun) {
  const MoonPosition position = moon_position(nine_pm, evening_sun);
  const EquatorialPosition place = ecliptic_to_equatorial(position.ecliptic);
  MoonNight moon = moon_at_nine_pm(position, place);
  const RiseSetTimes first_times = moon_times(place, site);
  if (first_times.path != AltitudePath::crosses) {
    // With no crossing there is no estimate to refine at, so the first times stand in for the
    // refined ones.
    set_moon_event(moon, site, first_times, nine_pm, first_times);
    return moon;
  }
  const DayNumber instant = first_estimate_instant(site, nine_pm, moon.phase.event, first_times);
  // The Moon moves noticeably within hours, so its place is computed again for the estimated
  // instant. The evening's Sun and the 9 p.m. phase serve both passes, which keeps them on the
  // same event.
  const RiseSetTimes refined_times = moon_times(
      ecliptic_to_equatorial(moon_position(instant, evening_sun).ecliptic), site);
  set_moon_event(moon, site, first_times, instant, refined_times);
  return moon;
}
