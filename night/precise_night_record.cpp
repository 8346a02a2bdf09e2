#include "night/precise_night_record.h"

#include "base/single.h"
#include "base/units.h"
#include "ephemeris/precise_night.h"
#include "night/moon_night.h"
#include "night/sun_night.h"

namespace {

constexpr double chart_top_pm = 4;     // hours after noon: a setting missing from the window
constexpr double chart_bottom_am = 8;  // hours after midnight: a rising missing from it
constexpr double moon_search_start = 4;  // hours after noon: the moon's event from 4 p.m.

// The crossing state, the record's evening and morning values of one altitude and which of
// its crossings come. A crossing that does not come is written at the chart's edge, where the
// body is still (or already) below the altitude: a setting at 4 p.m., a rising at 8 a.m.
struct RecordedAltitude {
  SunCrossings values;
  CrossingSides sides;
};

RecordedAltitude record_crossings(const PreciseCrossings& crossings) {
  if (crossings.path != AltitudePath::crosses) return {without_crossing(crossings.path), {}};
  // Hours after noon of the date: the evening value as it is, the morning one from midnight.
  const double evening = crossings.evening.value_or(chart_top_pm);
  const double morning = crossings.morning ? *crossings.morning - noon : chart_bottom_am;
  return {{AltitudePath::crosses, as_single(evening), as_single(morning)},
          {crossings.evening.has_value(), crossings.morning.has_value()}};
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

// The record holds the chosen event when it comes; else the other one when that comes (a
// waxing moon down at 4 p.m. that rises before noon, a waning one up at 4 p.m. that sets), so
// that the console and the chart tell what the moon does; else the words of a moon that stays.
void add_moon_event(const PreciseNight& precise, Night& night) {
  NightRecord& record = night.record;
  night.moon = precise.moon_path;
  night.moon_sky = precise.moon_sky;
  if (precise.moon_path == AltitudePath::crosses) {
    const bool sets = precise.moon_event ? precise.moon_sets : !precise.moon_sets;
    const TwelveHourTime time = moon_clock_time(
        precise.moon_event.value_or(first_crossing_from_four_pm(precise.moon_sky)));
    night.phase.event = sets ? MoonEvent::setting : MoonEvent::rising;
    record.moon_event_mark = sets ? setting_mark : rising_mark;
    record.moon_event_time = time.hours;
    record.moon_event_half = time.half;
    return;
  }
  const TwelveHourTime time = without_event_time(precise.moon_path);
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
  const RecordedAltitude sun = record_crossings(precise.sunset_sunrise);
  night.sunset_sunrise = sun.values.path;
  night.sunset_sunrise_sides = sun.sides;
  record.sunset_pm = sun.values.evening_pm;
  record.sunrise_am = sun.values.morning_am;
  const RecordedAltitude twilight = record_crossings(precise.twilight);
  night.twilight = twilight.values.path;
  night.twilight_sides = twilight.sides;
  record.twilight_end_pm = twilight.values.evening_pm;
  record.twilight_begin_am = twilight.values.morning_am;
  record.moon_ra_hours = as_single(precise.moon_ra_hours);
  record.moon_dec_degrees = as_single(precise.moon_dec_degrees);
  record.moon_age_days = as_single(precise.moon_age_days);
  record.moon_aspect_degrees = as_single(precise.moon_aspect_degrees);
  night.phase = moon_phase(record.moon_aspect_degrees);
  // The event follows the aspect as the ephemeris has it, before it was rounded for the record,
  // unless only the other one comes.
  night.phase.event = precise.moon_sets ? MoonEvent::setting : MoonEvent::rising;
  add_moon_event(precise, night);
  return night;
}
