#include "astro/sun.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr float daily_motion = 0.9856474f;        // degrees of mean longitude a day
constexpr float anomaly_at_epoch = -3.762909f;    // degrees, mean anomaly at day 0
constexpr float centre_amplitude = 0.033436f;     // radians, equation of centre (1.9157 degrees)
constexpr float longitude_at_epoch = 278.8335f;   // degrees, mean longitude at day 0

}  // namespace

SunPosition sun_position(DayNumber d) {
  const float motion = as_single(double{daily_motion} * d);
  const float mean_anomaly = as_single(double{motion} + anomaly_at_epoch);
  const float centre = as_single(std::sin(double{mean_anomaly} / degrees_per_radian) *
                                 degrees_per_radian * centre_amplitude);
  SunPosition sun;
  sun.ecliptic.longitude = reduce_angle(
      as_single(double{motion} + centre + longitude_at_epoch), full_turn);
  sun.ecliptic.latitude = 0;
  sun.mean_anomaly = mean_anomaly;
  return sun;
}
