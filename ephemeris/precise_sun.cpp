/*
 * Finds where the sun appears from the Earth by working from the Earth's own orbit. sun_track()
 * takes the Earth's state once, at one instant, and apparent_sun() carries that state to nearby
 * instants with a short Taylor step, so that one track serves many calls.
 */
#include "ephemeris/precise_sun.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/precise_fits.h"

namespace {

constexpr double gaussian_constant = 0.01720209895;  // k: GM of the sun is k^2 au^3 / day^2

}  // namespace

SunTrack sun_track(double tt) {
  SunTrack track;
  track.tt = tt;
  const EarthState earth = fitted_earth_state(tt);
  track.within_fit_years = earth.within_series_years;
  for (int i = 0; i < 3; ++i) {
    track.earth_position[i] = earth.heliocentric_position[i];
    track.earth_velocity[i] = earth.heliocentric_velocity[i];
    track.earth_barycentric_velocity[i] = earth.barycentric_velocity[i];
    // The sun's own motion about the barycentre is what remains when the heliocentric part is
    // taken away.
    track.sun_barycentric_velocity[i] =
        earth.barycentric_velocity[i] - earth.heliocentric_velocity[i];
  }
  return track;
}

BodyPlace apparent_sun(const SunTrack& track, const DateFrame& frame, double tt) {
  const double dt = tt - track.tt;
  double track_position[3] = {track.earth_position[0], track.earth_position[1],
                              track.earth_position[2]};
  const double r = eraPm(track_position);
  // At 1 au this is about -0.000296, so half a day's fall towards the sun is 0.000037 au.
  const double pull = -gaussian_constant * gaussian_constant / (r * r * r);  // per day^2
  double sun[3], earth_velocity[3];
  for (int i = 0; i < 3; ++i) {
    const double acceleration = pull * track.earth_position[i];
    const double earth = track.earth_position[i] + track.earth_velocity[i] * dt +
                         0.5 * acceleration * dt * dt;
    sun[i] = -earth;
    // ERFA_DC is light's speed in au a day, and eraAb takes the velocity as a fraction of it.
    earth_velocity[i] = (track.earth_barycentric_velocity[i] + acceleration * dt) / ERFA_DC;
  }
  // The sun as it was one light time earlier, seen from the Earth now.
  const double light_time = eraPm(sun) / ERFA_DC;  // days
  for (int i = 0; i < 3; ++i) sun[i] -= light_time * track.sun_barycentric_velocity[i];
  double distance, direction[3], seen[3];
  eraPn(sun, &distance, direction);
  const double bm1 = std::sqrt(1 - eraPdp(earth_velocity, earth_velocity));
  eraAb(direction, earth_velocity, distance, bm1, seen);
  // eraAb gives a unit direction, so the distance is put back.
  for (double& c : seen) c *= distance;
  BodyPlace place;
  to_true_equator(frame, seen, place.position);
  return place;
}
