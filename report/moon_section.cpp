/*
 * Works out the moon's place, age and aspect at 9 p.m. and the time of its setting or rising,
 * stores them in the night's record and prints them from there. The event time takes two passes:
 * the 9 p.m. place gives a first estimate, and the moon's place at that estimated instant gives
 * the time that is kept. The context's day number must stand at 6 p.m. on entry; it is moved to 9
 * p.m. and then, if the first pass finds an event, to the estimated instant.
 */
#include "report/moon_section.h"

#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "astro/moon.h"
#include "astro/single.h"
#include "console/text_output.h"
#include "report/moon_phase.h"
#include "report/report_lines.h"

namespace {

// 3 / 24 of a day; the next constant is 21 / 24.
constexpr double evening_9pm_from_6pm = 0.125;  // days
constexpr double midnight_to_9pm = 0.875;       // days from local midnight to 9 p.m.
constexpr double hours_per_day = 24;
constexpr double degrees_per_hour = 15;
constexpr float moon_altitude = 0.1f;           // degrees, the moon's centre at setting and rising
constexpr float latest_next_morning = 12;       // hours: a first estimate up to noon is next morning
constexpr float noon = 12;                      // hours
constexpr float one_pm = 13;                    // hours
constexpr float one_am = 1;                     // hours
constexpr float midnight = 24;                  // hours

const std::string setting_mark = "  S";
const std::string rising_mark = "  R";
const std::string am = " a.m.";
const std::string pm = " p.m.";

// The moon's place at the instant, converted to right ascension and declination.
EquatorialPosition moon_place(DayNumber d, const SunPosition& evening_sun) {
  return ecliptic_to_equatorial(moon_position(d, evening_sun).ecliptic);
}

RiseSetTimes moon_times(const EquatorialPosition& moon, const NightContext& night) {
  return rise_set_sidereal_times(moon.right_ascension, moon.declination, night.latitude,
                                 moon_altitude);
}

float event_sidereal_time(const RiseSetTimes& times, MoonEvent event) {
  return event == MoonEvent::setting ? times.setting : times.rising;
}

// The conversion uses the day number the context holds at the moment of the call: 9 p.m. in the
// first pass, the estimated instant in the second.
float clock_time(float sidereal_time, const NightContext& night) {
  return sidereal_to_clock_time(sidereal_time, night.longitude, night.current_day_number,
                                night.zone_offset);
}

// Both states are recorded with the mark of a setting, so the mark alone does not show that the
// event is missing; callers learn that from the returned path.
void fill_without_event(AltitudePath path, NightRecord& record) {
  const bool stays_up = path == AltitudePath::stays_above;
  record.moon_event_mark = setting_mark;
  record.moon_event_time = stays_up ? stays_up_event_time : stays_down_event_time;
  record.moon_event_half = stays_up ? stays_up_event_half : stays_down_event_half;
}

}  // namespace

TwelveHourTime twelve_hour_time(float clock_hours) {
  TwelveHourTime time{clock_hours, am};
  if (time.hours >= midnight) {
    time.hours = as_single(time.hours - midnight);
  } else if (time.hours >= noon) {
    time.half = pm;
    if (time.hours >= one_pm) time.hours = as_single(time.hours - noon);
  }
  // This comes after the subtraction of 24 so that 24.5, by then 0.5, also becomes 12.5.
  if (time.hours < one_am) time.hours = as_single(time.hours + noon);
  return time;
}

// Taking 0.875 from 9 p.m. gives the midnight that began the date, and the estimate is added to it
// as a fraction of a day. An estimate of 22 falls on the same evening; one of 5 falls on the next
// morning, so a day is added first. Exactly 12 counts as the next day.
DayNumber moon_event_instant(DayNumber nine_pm, float first_estimate) {
  DayNumber day = nine_pm;
  if (first_estimate <= latest_next_morning) day = as_single(day + 1);
  return as_single(day - midnight_to_9pm + first_estimate / hours_per_day);
}

AltitudePath moon_fields(NightContext& night, NightRecord& record) {
  // The caller's context itself is changed, so a second call with the same context would start
  // three hours too late.
  night.current_day_number = as_single(night.current_day_number + evening_9pm_from_6pm);
  const MoonPosition moon = moon_position(night.current_day_number, night.evening_sun);
  const EquatorialPosition place = ecliptic_to_equatorial(moon.ecliptic);
  record.moon_ra_hours = as_single(place.right_ascension / degrees_per_hour);
  record.moon_dec_degrees = place.declination;
  record.moon_age_days = moon_age(moon.age_angle);
  record.moon_aspect_degrees = moon.age_angle;

  // The event is chosen once, from the 9 p.m. age angle, and serves both passes, so the refined
  // time belongs to the same event as the estimate.
  const MoonEvent event = moon_phase(moon.age_angle).event;
  const RiseSetTimes first_times = moon_times(place, night);
  if (first_times.path != AltitudePath::crosses) {
    fill_without_event(first_times.path, record);
    return first_times.path;
  }
  const float first_estimate = clock_time(event_sidereal_time(first_times, event), night);
  // The day number must move before the second pass, because both the moon's place and the clock
  // conversion read it.
  night.current_day_number = moon_event_instant(night.current_day_number, first_estimate);

  // The moon moves about 13 degrees a day against the stars, so its 9 p.m. place would misplace an
  // event some hours away.
  const RiseSetTimes refined_times =
      moon_times(moon_place(night.current_day_number, night.evening_sun), night);
  // A moon that just crossed the altitude with its 9 p.m. declination may no longer do so with the
  // later one; the night then counts as having no event.
  if (refined_times.path != AltitudePath::crosses) {
    fill_without_event(refined_times.path, record);
    return refined_times.path;
  }
  const TwelveHourTime time =
      twelve_hour_time(clock_time(event_sidereal_time(refined_times, event), night));
  record.moon_event_mark = event == MoonEvent::setting ? setting_mark : rising_mark;
  record.moon_event_time = time.hours;
  record.moon_event_half = time.half;
  return AltitudePath::crosses;
}

void moon_section(NightContext& night, NightRecord& record) {
  const AltitudePath path = moon_fields(night, record);
  // The aspect is the same age angle moon_fields chose the event by, so the printed Sets or Rises
  // agrees with the recorded mark.
  const MoonPhase phase = moon_phase(record.moon_aspect_degrees);
  write_line("");
  write_line("Moon");
  write_right_ascension_line("  Right ascension (9 p.m.) ...", record.moon_ra_hours);
  write_declination_line("  Declination (9 p.m.) .......", record.moon_dec_degrees);
  write_value_line("  Age (9 p.m.) ...............", record.moon_age_days, "days");
  write_value_line("  Aspect to Sun              ", record.moon_aspect_degrees, "");
  write_text(console_channel, "  Phase ...................... ", ItemEnding::same_line);
  write_line(phase.name);
  // The path decides the line, since the record holds a time even on a night without an event.
  switch (path) {
    case AltitudePath::crosses:
      write_clock_line(phase.event == MoonEvent::setting ? "  Sets ......................."
                                                         : "  Rises ......................",
                       record.moon_event_time, record.moon_event_half);
      return;
    case AltitudePath::stays_above:
      write_line("  (Moon stays up all night)");
      return;
    case AltitudePath::stays_below:
      write_line("  (Moon stays down all night)");
      return;
  }
}
