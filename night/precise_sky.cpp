/*
 * Gives the altitude of the sun's centre or the moon's upper limb from the apparent place at TT
 * and the sidereal time at UT, with a radius of zero for the sun.
 */
#include "night/precise_sky.h"

#include <erfa.h>
#include <erfam.h>

namespace {

constexpr double moon_radius = 1737.4e3 / ERFA_DAU;  // au: the IAU mean radius, 1737.4 km

}  // namespace

double sky_altitude(const NightSky& sky, SkyBody body, double ut) {
  const double tt = ut + sky.delta_t;
  const double sidereal_time = apparent_sidereal_time(sky.frame, ut);
  if (body == SkyBody::sun_centre)
    return topocentric_altitude(sky.site, sidereal_time, apparent_sun(sky.sun, sky.frame, tt), 0);
  return topocentric_altitude(sky.site, sidereal_time, apparent_moon(sky.moon, sky.frame, tt),
                              moon_radius);
}
