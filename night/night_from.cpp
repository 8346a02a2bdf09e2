/*
 * Chooses the computation of a night and passes sun_ready, unless it is empty, either the model's
 * night with its moon fields still unfilled or the finished precise one.
 */
#include "night/night_from.h"

#include "night/precise_night_record.h"

Night night_from(Ephemeris ephemeris, const NightSite& site, DayNumber date, float day_label,
                 const std::function<void(const Night&)>& sun_ready) {
  if (ephemeris == Ephemeris::precise) {
    const Night night = compute_precise_night(site, date, day_label);
    if (sun_ready) sun_ready(night);
    return night;
  }
  const Night sun_half = sun_half_of_night(site, date, day_label);
  if (sun_ready) sun_ready(sun_half);
  return with_moon_half(site, sun_half);
}
