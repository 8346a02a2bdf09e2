#include "night/precise_night_record.h"

#include "base/single.h"
#include "base/units.h"
#include "ephemeris/precise_night.h"
#include "night/moon_night.h"
#include "night/sun_night.h"

namespace {

constexpr double moon_search_start = 4;  // hours after noon: the moon's event from 4 p.m.

// The crossing state and the evening and morning values of one altitude; a crossing that does
// not come in the window is none.
SunCrossings record_crossings(const PreciseCrossings& crossings) {
  if (crossings.path != AltitudePath::crosses) return {crossings.path, std::nullopt, std::nullopt};
  // Hours after noon of the date: the evening value as it is, the morning one from midnight.
  SunCrossings sun{AltitudePath::crosses, std::nullopt, std::nullopt};
  if (crossings.evening) sun.evening_pm = as_single(*crossings.evening);
  if (crossings.morning) sun.morning_am = as_single(*crossings.morning - noon);
  return sun;
}

// The moon's event on the 12-hour clock, from hours after noon [0, 24).
TwelveHourTime moon_clock_time(double hours_after_noon) {
  double clock = hours_after_noon + noon;
  if (clock > hours_per_day) clock -= hours_per_day;
  return twelve_hour_time(as_single(clock));
}

// The first crossing from 4 p.m.: when the chosen event does not come, the other one, which
// then is the only crossing from 4 p.m.
double first_crossing_from_four_pm(const PreciseMoonSky& sky) {
  for (int i = 0; i < sky.crossing_count; ++i)
    if (sky.crossing[i] >= moon_search_start) return sky.crossing[i];
  return sky.crossing[sky.crossing_count - 1];
}

// The night holds the chosen event when it comes; else the other one when that comes (a
// waxing moon down at 4 p.m. that rises before noon, a waning one up at 4 p.m. that sets), so
// that the console and the chart tell what the moon does; else no event, and the moon stays
// up or down as its altitude says.
void add_moon_event(const PreciseNight& precise, Night& night) {
  night.moon = precise.moon_path;
  night.moon_sky = precise.moon_sky;
  if (precise.moon_path != AltitudePath::crosses) return;
  const bool sets = precise.moon_event ? precise.moon_sets : !precise.moon_sets;
  night.phase.event = sets ? MoonEvent::setting : MoonEvent::rising;
  night.moon_event = moon_clock_time(
      precise.moon_event.value_or(first_crossing_from_four_pm(precise.moon_sky)));
}

}  // namespace

Night compute_precise_night(const NightSite& site, DayNumber date, float day_label) {
  const PreciseNight precise = precise_night({site.latitude, site.longitude, site.zone_offset}, date);
  Night night;
  night.day_label = day_label;
  night.sun_ra_hours = as_single(precise.sun_ra_hours);
  night.sun_dec_degrees = as_single(precise.sun_dec_degrees);
  night.sunset_sunrise = record_crossings(precise.sunset_sunrise);
  night.twilight = record_crossings(precise.twilight);
  night.moon_ra_hours = as_single(precise.moon_ra_hours);
  night.moon_dec_degrees = as_single(precise.moon_dec_degrees);
  night.moon_age_days = as_single(precise.moon_age_days);
  night.moon_aspect_degrees = as_single(precise.moon_aspect_degrees);
  night.phase = moon_phase(night.moon_aspect_degrees);
  // The event follows the aspect as the ephemeris has it, before it was rounded for the record,
  // unless only the other one comes.
  night.phase.event = precise.moon_sets ? MoonEvent::setting : MoonEvent::rising;
  add_moon_event(precise, night);
  return night;
}
