#include "ephemeris/precise_sky.h"

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/precise_delta_t.h"

namespace {

constexpr double moon_radius = 1737.4e3 / ERFA_DAU;  // au: the IAU mean radius, 1737.4 km

}  // namespace

NightSky night_sky(double latitude, double longitude, double start, double moon_start) {
  NightSky sky;
  const double middle = start + window_length / 2;
  sky.site = observing_site(latitude, longitude);
  sky.delta_t = delta_t_seconds(decimal_year(ERFA_DJ00 + middle)) / ERFA_DAYSEC;
  sky.frame = frame_of_date({.ut = middle, .tt = middle + sky.delta_t});
  sky.sun = sun_track(middle + sky.delta_t);
  sky.moon = moon_track(moon_start + sky.delta_t, start + window_length + sky.delta_t);
  return sky;
}

double sky_altitude(const NightSky& sky, SkyBody body, double ut) {
  const double tt = ut + sky.delta_t;
  const double sidereal_time = apparent_sidereal_time(sky.frame, ut);
  if (body == SkyBody::sun_centre)
    return topocentric_altitude(sky.site, sidereal_time, apparent_sun(sky.sun, sky.frame, tt), 0);
  return topocentric_altitude(sky.site, sidereal_time, apparent_moon(sky.moon, sky.frame, tt),
                              moon_radius);
}
