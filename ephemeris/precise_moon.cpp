#include "ephemeris/precise_moon.h"

#include <algorithm>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/precise_fits.h"

namespace {

// The apparent place of a geocentric position and velocity: the moon one light time (about
// 1.3 s) earlier. The Earth's own motion during that time and its annual aberration cancel
// for a geocentric body, so the moon's motion is all that remains.
BodyPlace apparent_from(double position[3], const double velocity[3], const DateFrame& frame) {
  const double light_time = eraPm(position) / ERFA_DC;  // days
  double seen[3];
  for (int i = 0; i < 3; ++i) seen[i] = position[i] - light_time * velocity[i];
  BodyPlace place;
  to_true_equator(frame, seen, place.position);
  return place;
}

}  // namespace

MoonTrack moon_track(double first_tt, double last_tt) {
  MoonTrack track;
  track.first_tt = first_tt;
  track.node_step = (last_tt - first_tt) / (moon_track_nodes - 1);
  for (int k = 0; k < moon_track_nodes; ++k) {
    const MoonState moon = fitted_moon_state(first_tt + k * track.node_step);
    for (int i = 0; i < 3; ++i) {
      track.position[k][i] = moon.position[i];
      track.velocity[k][i] = moon.velocity[i];
    }
  }
  return track;
}

BodyPlace apparent_moon(const MoonTrack& track, const DateFrame& frame, double tt) {
  const double h = track.node_step;
  const double x = h > 0 ? (tt - track.first_tt) / h : 0;
  const int k = std::clamp(static_cast<int>(std::floor(std::isfinite(x) ? x : 0)), 0,
                           moon_track_nodes - 2);
  const double s = x - k, s2 = s * s, s3 = s2 * s;
  // Hermite basis on the segment and its derivatives with respect to s.
  const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  const double h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  const double d00 = 6 * s2 - 6 * s, d10 = 3 * s2 - 4 * s + 1;
  const double d01 = -6 * s2 + 6 * s, d11 = 3 * s2 - 2 * s;
  double position[3], velocity[3];
  for (int i = 0; i < 3; ++i) {
    const double p0 = track.position[k][i], p1 = track.position[k + 1][i];
    const double v0 = track.velocity[k][i] * h, v1 = track.velocity[k + 1][i] * h;
    position[i] = h00 * p0 + h10 * v0 + h01 * p1 + h11 * v1;
    velocity[i] = h > 0 ? (d00 * p0 + d10 * v0 + d01 * p1 + d11 * v1) / h : track.velocity[k][i];
  }
  return apparent_from(position, velocity, frame);
}

BodyPlace apparent_moon_at(const DateFrame& frame, double tt) {
  MoonState moon = fitted_moon_state(tt);
  return apparent_from(moon.position, moon.velocity, frame);
}
