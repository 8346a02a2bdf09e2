#include "astro/equatorial.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr float obliquity = 23.44184f;  // degrees, the same for every date

}  // namespace

EquatorialPosition ecliptic_to_equatorial(EclipticPosition ecliptic) {
  const double l = ecliptic.longitude / double{degrees_per_radian};
  const double b = ecliptic.latitude / double{degrees_per_radian};
  const double e = obliquity / double{degrees_per_radian};
  const float s = as_single(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
  const float y = as_single(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e));
  const float x = as_single(std::cos(l));
  const float q = quadrant_arctangent(y, x);
  EquatorialPosition equatorial;
  equatorial.declination = as_single(double{degrees_per_radian} * arc_sine(s));
  equatorial.right_ascension = reduce_angle(as_single(double{q} * degrees_per_radian), full_turn);
  return equatorial;
}
