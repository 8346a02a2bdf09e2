/*
 * Places the sun by adding the equation of centre to a uniform motion. sun_anomaly() gives the
 * motion and the anomaly, and sun_from_anomaly() needs the sine of that same anomaly.
 */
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

SunAnomaly sun_anomaly(DayNumber d) {
  const float motion = as_single(double{daily_motion} * d);
  // Built from the rounded motion, so longitude and anomaly share one stored value.
  return {motion, as_single(double{motion} + anomaly_at_epoch)};
}

double anomaly_radians(float mean_anomaly) { return double{mean_anomaly} / degrees_per_radian; }

SunPosition sun_from_anomaly(const SunAnomaly& anomaly, double anomaly_sine) {
  // The amplitude is in radians, hence the conversion. At day 0 the term is about -0.1257, giving
  // a longitude of 278.7078.
  const float centre = as_single(anomaly_sine * degrees_per_radian * centre_amplitude);
  SunPosition sun;
  sun.ecliptic.longitude = reduce_angle(
      as_single(double{anomaly.motion} + centre + longitude_at_epoch), full_turn);
  sun.ecliptic.latitude = 0;
  sun.mean_anomaly = anomaly.mean_anomaly;
  return sun;
}

SunPosition sun_position(DayNumber d) {
  const SunAnomaly anomaly = sun_anomaly(d);
  return sun_from_anomaly(anomaly, std::sin(anomaly_radians(anomaly.mean_anomaly)));
}
