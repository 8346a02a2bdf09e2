/*
 * Turns a position of date into angles from its direction alone, each wrapped to one turn with its
 * end value then adjusted.
 */
#include "ephemeris/precise_place.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "base/units.h"

namespace {

constexpr double hours_per_radian = 12 / ERFA_DPI;

}  // namespace

EquatorialPlace equatorial_place(const BodyPlace& place) {
  double right_ascension, declination;
  double position[3] = {place.position[0], place.position[1], place.position[2]};
  eraC2s(position, &right_ascension, &declination);
  EquatorialPlace equatorial;
  equatorial.right_ascension_hours = eraAnp(right_ascension) * hours_per_radian;
  // An angle of exactly 0 becomes 24, which keeps the range (0, 24].
  if (equatorial.right_ascension_hours <= 0) equatorial.right_ascension_hours = hours_per_day;
  equatorial.declination_degrees = declination * ERFA_DR2D;
  return equatorial;
}

double ecliptic_longitude(const BodyPlace& place, const DateFrame& frame) {
  const double* p = place.position;
  const double cos_e = std::cos(frame.true_obliquity), sin_e = std::sin(frame.true_obliquity);
  // A turn about the equinox axis by the obliquity; the component towards the ecliptic pole does
  // not affect longitude.
  const double along = p[0], across = cos_e * p[1] + sin_e * p[2];
  const double longitude = eraAnp(std::atan2(across, along)) * ERFA_DR2D;
  // A tiny negative angle, such as -1e-20, plus a full turn rounds to 360, so it becomes 0.
  return longitude < 360 ? longitude : 0;
}
