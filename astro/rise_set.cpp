/*
 * Finds when a body crosses an altitude by solving for the cosine of its hour angle, then adding
 * and subtracting that angle from the right ascension. A cosine beyond [-1, 1] means no crossing
 * and leaves both times at 0.
 */
#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double right_angle = 90;   // degrees

}  // namespace

double rise_set_radians(float degrees) { return degrees / double{degrees_per_radian}; }

// For -0.85 degrees the argument is 90.85 degrees, whose cosine equals the sine of -0.85.
double altitude_complement_radians(float altitude) {
  return right_angle / degrees_per_radian - rise_set_radians(altitude);
}

// The cosine of the hour angle at which the body stands at the altitude; the first term is the
// sine of the altitude, formed as the cosine of its complement.
float hour_angle_cosine(const RiseSetTrig& t) {
  const float c = as_single(t.altitude_sine - t.latitude_sine * t.declination_sine);
  return as_single(c / (t.declination_cosine * t.latitude_cosine));
}

AltitudePath rise_set_path(float c) {
  if (c <= -1) return AltitudePath::stays_above;
  if (c >= 1) return AltitudePath::stays_below;
  return AltitudePath::crosses;
}

RiseSetTimes rise_set_from_cosine(float right_ascension, float c, double arctangent) {
  RiseSetTimes times;
  times.path = rise_set_path(c);
  // Stricter than rise_set_path(): at exactly -1 or 1 the path says the body stays, yet the
  // touching time is still worked out.
  if (c < -1 || c > 1) return times;
  const float arc = arc_cosine_from_arc_sine(arc_sine_from_arctangent(arctangent));
  const float hour_angle = as_single(double{arc} * degrees_per_radian);
  // The added turn lifts a negative difference: right ascension 30 and hour angle 100 give 290
  // degrees, or 19.33 hours, against 130 degrees, or 8.67 hours, for setting.
  times.rising = as_single(
      reduce_angle(as_single(double{right_ascension} - hour_angle + full_turn), full_turn) /
      degrees_per_hour);
  times.setting = as_single(
      reduce_angle(as_single(double{right_ascension} + hour_angle), full_turn) / degrees_per_hour);
  return times;
}

RiseSetTimes rise_set_sidereal_times(float right_ascension, float declination, float latitude,
                                     float altitude) {
  const double latitude_radians = rise_set_radians(latitude);
  const double declination_radians = rise_set_radians(declination);
  const RiseSetTrig trig{std::cos(altitude_complement_radians(altitude)),
                         std::sin(latitude_radians), std::cos(latitude_radians),
                         std::sin(declination_radians), std::cos(declination_radians)};
  const float c = hour_angle_cosine(trig);
  // The 0 is not read, because the same test returns first.
  if (c < -1 || c > 1) return rise_set_from_cosine(right_ascension, c, 0);
  return rise_set_from_cosine(right_ascension, c, std::atan(arc_sine_half_tangent(c)));
}
