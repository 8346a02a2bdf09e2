#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double right_angle = 90;   // degrees

// The angle in degrees as radians.
double radians(float degrees) { return degrees / double{degrees_per_radian}; }

}  // namespace

RiseSetTimes rise_set_sidereal_times(float right_ascension, float declination, float latitude,
                                     float altitude) {
  RiseSetTimes times;
  // The cosine of the hour angle at which the body stands at the altitude; the first term is
  // the sine of the altitude, formed as the cosine of its complement.
  float c = as_single(std::cos(right_angle / degrees_per_radian - radians(altitude)) -
                      std::sin(radians(latitude)) * std::sin(radians(declination)));
  c = as_single(c / (std::cos(radians(declination)) * std::cos(radians(latitude))));
  if (c <= -1) times.path = AltitudePath::stays_above;
  if (c >= 1) times.path = AltitudePath::stays_below;
  if (c < -1 || c > 1) return times;
  const float hour_angle = as_single(double{arc_cosine(c)} * degrees_per_radian);
  times.rising = as_single(
      reduce_angle(as_single(double{right_ascension} - hour_angle + full_turn), full_turn) /
      degrees_per_hour);
  times.setting = as_single(
      reduce_angle(as_single(double{right_ascension} + hour_angle), full_turn) / degrees_per_hour);
  return times;
}
