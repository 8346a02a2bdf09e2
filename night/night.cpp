#include "night/night.h"

#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double evening_6pm = 0.75;            // days after local midnight
constexpr double evening_9pm_from_6pm = 0.125;  // days

}  // namespace

DayNumber night_base(DayNumber date_day_number, float zone_offset) {
  return as_single(date_day_number - zone_offset / hours_per_day);
}

CalendarDate next_night_date(CalendarDate date) {
  date.day = as_single(double{date.day} + 1);
  return date;
}

DayNumber six_pm_of_night(const NightSite& site, DayNumber date) {
  return as_single(night_base(date, site.zone_offset) + evening_6pm);
}

DayNumber nine_pm_of_night(DayNumber six_pm) { return as_single(six_pm + evening_9pm_from_6pm); }

Night night_of_sun(const SunNight& sun, DayNumber six_pm, float day_label) {
  Night night;
  night.six_pm = six_pm;
  night.evening_sun = sun.evening_sun;
  night.sunset_sunrise = sun.sunset_sunrise.path;
  night.twilight = sun.twilight.path;
  NightRecord& record = night.record;
  record.day_label = day_label;
  record.sun_ra_hours = sun.ra_hours;
  record.sun_dec_degrees = sun.dec_degrees;
  record.sunset_pm = sun.sunset_sunrise.evening_pm;
  record.sunrise_am = sun.sunset_sunrise.morning_am;
  record.twilight_end_pm = sun.twilight.evening_pm;
  record.twilight_begin_am = sun.twilight.morning_am;
  return night;
}

void add_moon_of_night(Night& night, const MoonNight& moon) {
  night.moon = moon.path;
  night.phase = moon.phase;
  NightRecord& record = night.record;
  record.moon_ra_hours = moon.ra_hours;
  record.moon_dec_degrees = moon.dec_degrees;
  record.moon_age_days = moon.age_days;
  record.moon_aspect_degrees = moon.aspect_degrees;
  record.moon_event_mark = moon.event_mark;
  record.moon_event_time = moon.event_time.hours;
  record.moon_event_half = moon.event_time.half;
}

Night sun_half_of_night(const NightSite& site, DayNumber date, float day_label) {
  const DayNumber six_pm = six_pm_of_night(site, date);
  return night_of_sun(sun_night(site, six_pm), six_pm, day_label);
}

Night with_moon_half(const NightSite& site, Night night) {
  add_moon_of_night(night,
                    moon_night(site, nine_pm_of_night(night.six_pm), night.evening_sun));
  return night;
}

Night compute_night(const NightSite& site, DayNumber date, float day_label) {
  return with_moon_half(site, sun_half_of_night(site, date, day_label));
}
