/*
 * Computes a model night in two halves that fill one Night. The sun's half turns the local date
 * into 6 p.m. in universal time and stores that instant with the sun's place; the moon's half
 * reads both back, so it has to come second. Each instant is rounded to single precision before
 * the next is derived from it.
 */
#include "night/night.h"

#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double evening_6pm = 0.75;            // days after local midnight
constexpr double evening_9pm_from_6pm = 0.125;  // days

}  // namespace

DayNumber night_base(DayNumber date_day_number, float zone_offset) {
  // With a zone offset of -6 hours the base is the date + 0.25, so 6 p.m. comes to the date + 1
  // and 9 p.m. to the date + 1.125.
  return as_single(date_day_number - zone_offset / hours_per_day);
}

CalendarDate next_night_date(CalendarDate date) {
  // The month stays as it is: day 31 becomes 32.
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
  night.day_label = day_label;
  night.sun_ra_hours = sun.ra_hours;
  night.sun_dec_degrees = sun.dec_degrees;
  night.sunset_sunrise = sun.sunset_sunrise;
  night.twilight = sun.twilight;
  return night;
}

void add_moon_of_night(Night& night, const MoonNight& moon) {
  night.moon = moon.path;
  night.moon_event = moon.event_time;
  night.phase = moon.phase;
  night.moon_ra_hours = moon.ra_hours;
  night.moon_dec_degrees = moon.dec_degrees;
  night.moon_age_days = moon.age_days;
  night.moon_aspect_degrees = moon.aspect_degrees;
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
