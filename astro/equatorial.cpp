/*
 * Turns an ecliptic place into right ascension and declination. The sines and cosines give two
 * tangents, their arctangents are taken outside the shared steps, and the last step makes degrees
 * of them. It needs the same EquatorialTangents again, because an arctangent alone does not tell
 * the quadrant.
 */
#include "astro/equatorial.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr float obliquity = 23.44184f;  // degrees, the same for every date

}  // namespace

double ecliptic_radians(float degrees) { return degrees / double{degrees_per_radian}; }

double obliquity_radians() { return ecliptic_radians(obliquity); }

EquatorialTangents equatorial_tangents(const EclipticTrig& t) {
  const float s = as_single(t.sin_latitude * t.cos_obliquity +
                            t.cos_latitude * t.sin_obliquity * t.sin_longitude);
  EquatorialTangents tangents;
  // Both y and x are the direction's components divided by the cosine of the latitude, which is
  // positive short of the poles and so leaves the direction unchanged.
  tangents.y = as_single(t.sin_longitude * t.cos_obliquity - t.tan_latitude * t.sin_obliquity);
  tangents.x = as_single(t.cos_longitude);
  // When x is 0 this quotient is unusable, but quadrant_direction() then goes by the sign of y
  // alone.
  tangents.right_ascension_tangent = quadrant_tangent(tangents.y, tangents.x);
  tangents.declination_tangent = arc_sine_half_tangent(s);
  return tangents;
}

EquatorialPosition equatorial_from_arctangents(const EquatorialTangents& tangents,
                                               double right_ascension_arctangent,
                                               double declination_arctangent) {
  const float q = quadrant_direction(tangents.y, tangents.x, right_ascension_arctangent);
  EquatorialPosition equatorial;
  equatorial.declination =
      as_single(double{degrees_per_radian} * arc_sine_from_arctangent(declination_arctangent));
  // The direction may be negative, and 0 becomes 360: longitude 0 at latitude 0 gives right
  // ascension 360.
  equatorial.right_ascension = reduce_angle(as_single(double{q} * degrees_per_radian), full_turn);
  return equatorial;
}

EquatorialPosition ecliptic_to_equatorial(EclipticPosition ecliptic) {
  const double l = ecliptic_radians(ecliptic.longitude);
  const double b = ecliptic_radians(ecliptic.latitude);
  const double e = obliquity_radians();
  const EclipticTrig trig{std::sin(l), std::cos(l), std::sin(b), std::cos(b),
                          std::tan(b), std::sin(e), std::cos(e)};
  const EquatorialTangents tangents = equatorial_tangents(trig);
  return equatorial_from_arctangents(tangents, std::atan(tangents.right_ascension_tangent),
                                     std::atan(tangents.declination_tangent));
}
