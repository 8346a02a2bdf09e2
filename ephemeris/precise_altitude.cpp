#include "ephemeris/precise_altitude.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <erfa.h>
#include <erfam.h>

namespace {

// Below this sine the arcsine's series to the third power is exact to 1e-13 radians (the next
// term is 3/40 of the fifth power); the moon's semi-diameter is at most 0.0047 radians.
constexpr double small_angle_sine = 0.01;

// The angle whose sine is x, in [0, pi/2], x at least 0 (above 1 it counts as 1).
double limb_angle(double x) {
  if (x < small_angle_sine) return x + x * x * x / 6;
  return std::asin(std::min(x, 1.0));
}

}  // namespace

ObservingSite observing_site(double latitude, double longitude) {
  ObservingSite site;
  site.latitude = std::clamp(latitude, -90.0, 90.0) * ERFA_DD2R;
  site.longitude = eraAnpm(longitude * ERFA_DD2R);
  double metres[3];
  // eraGd2gc refuses only an unknown ellipsoid or one that is no ellipsoid; WGS84 is neither.
  if (eraGd2gc(ERFA_WGS84, site.longitude, site.latitude, 0, metres) != 0)
    throw std::logic_error("eraGd2gc refused the WGS84 ellipsoid");
  for (int i = 0; i < 3; ++i) site.position[i] = metres[i] / ERFA_DAU;
  const double cos_latitude = std::cos(site.latitude);
  site.zenith[0] = cos_latitude * std::cos(site.longitude);
  site.zenith[1] = cos_latitude * std::sin(site.longitude);
  site.zenith[2] = std::sin(site.latitude);
  return site;
}

namespace {

// The body seen from the site: the sine of its centre's altitude and its distance (au).
struct Seen {
  double altitude_sine;
  double distance;
};

Seen seen_from_site(const ObservingSite& site, double sidereal_time, const BodyPlace& place) {
  const double c = std::cos(sidereal_time), s = std::sin(sidereal_time);
  const double* g = site.position;
  const double* z = site.zenith;
  // The site and its zenith turned by the sidereal time into the true equator of date.
  const double site_now[3] = {c * g[0] - s * g[1], s * g[0] + c * g[1], g[2]};
  const double zenith[3] = {c * z[0] - s * z[1], s * z[0] + c * z[1], z[2]};
  double seen[3];
  for (int i = 0; i < 3; ++i) seen[i] = place.position[i] - site_now[i];
  const double distance = eraPm(seen);
  const double up = (seen[0] * zenith[0] + seen[1] * zenith[1] + seen[2] * zenith[2]) / distance;
  return {std::clamp(up, -1.0, 1.0), distance};
}

}  // namespace

double topocentric_altitude_sine(const ObservingSite& site, double sidereal_time,
                                 const BodyPlace& place) {
  return seen_from_site(site, sidereal_time, place).altitude_sine;
}

double topocentric_altitude(const ObservingSite& site, double sidereal_time,
                            const BodyPlace& place, double radius) {
  const Seen seen = seen_from_site(site, sidereal_time, place);
  double altitude = std::asin(seen.altitude_sine);
  if (radius > 0) altitude += limb_angle(radius / seen.distance);
  return altitude * ERFA_DR2D;
}
