#include "night/precise_night_record.h"

#include "base/single.h"
#include "base/units.h"
#include "night/moon_night.h"
#include "night/precise_night.h"
#include "night/sun_night.h"

namespace {

constexpr double chart_top_pm = 4;     // hours after noon: a setting missing from the window
constexpr double chart_bottom_am = 8;  // hours after midnight: a rising missing from it

// The crossing state and the record's evening and morning values of one altitude.
SunCrossings record_crossings(const PreciseCrossings& crossings) {
  if (crossings.path != AltitudePath::crosses) return without_crossing(crossings.path);
  // Hours after noon of the date: the evening value as it is, the morning one from midnight.
  const double evening = crossings.evening.value_or(chart_top_pm);
  const double morning = crossings.morning ? *crossings.morning - noon : chart_bottom_am;
  return {AltitudePath::crosses, as_single(evening), as_single(morning)};
}

// The moon's event on the 12-hour clock, from hours after noon [0, 24).
TwelveHourTime moon_clock_time(double hours_after_noon) {
  double clock = hours_after_noon + noon;
  if (clock > hours_per_day) clock -= hours_per_day;
  return twelve_hour_time(as_single(clock));
}

void add_moon_event(const PreciseNight& precise, Night& night) {
  NightRecord& record = night.record;
  AltitudePath path = precise.moon_path;
  if (path == AltitudePath::crosses && !precise.moon_event)
    path = precise.moon_sets ? AltitudePath::stays_above : AltitudePath::stays_below;
  night.moon = path;
  if (path == AltitudePath::crosses) {
    const TwelveHourTime time = moon_clock_time(*precise.moon_event);
    record.moon_event_mark = precise.moon_sets ? setting_mark : rising_mark;
    record.moon_event_time = time.hours;
    record.moon_event_half = time.half;
    return;
  }
  const TwelveHourTime time = without_event_time(path);
  record.moon_event_mark = setting_mark;
  record.moon_event_time = time.hours;
  record.moon_event_half = time.half;
}

}  // namespace

Night compute_precise_night(const NightSite& site, DayNumber date, float day_label) {
  const PreciseNight precise = precise_night({site.latitude, site.longitude, site.zone_offset}, date);
  Night night;
  NightRecord& record = night.record;
  record.day_label = day_label;
  record.sun_ra_hours = as_single(precise.sun_ra_hours);
  record.sun_dec_degrees = as_single(precise.sun_dec_degrees);
  const SunCrossings sun = record_crossings(precise.sunset_sunrise);
  night.sunset_sunrise = sun.path;
  record.sunset_pm = sun.evening_pm;
  record.sunrise_am = sun.morning_am;
  const SunCrossings twilight = record_crossings(precise.twilight);
  night.twilight = twilight.path;
  record.twilight_end_pm = twilight.evening_pm;
  record.twilight_begin_am = twilight.morning_am;
  record.moon_ra_hours = as_single(precise.moon_ra_hours);
  record.moon_dec_degrees = as_single(precise.moon_dec_degrees);
  record.moon_age_days = as_single(precise.moon_age_days);
  record.moon_aspect_degrees = as_single(precise.moon_aspect_degrees);
  night.phase = moon_phase(record.moon_aspect_degrees);
  // The event follows the aspect as the ephemeris has it, before it was rounded for the record.
  night.phase.event = precise.moon_sets ? MoonEvent::setting : MoonEvent::rising;
  add_moon_event(precise, night);
  return night;
}
