#include "ephemeris/precise_moon_age.h"

#include <cmath>

#include "base/units.h"
#include "ephemeris/precise_moon.h"

namespace {

constexpr double synodic_month = 29.530589;                      // days, mean
constexpr double mean_synodic_rate = full_turn / synodic_month;  // degrees a day
constexpr int secant_steps = 8;                                  // it settles in two or three
constexpr double close_enough = 1.0 / 86400;                     // days: a second

// The angle in degrees brought into (-180, 180].
double signed_angle(double degrees) {
  double a = std::fmod(degrees, full_turn);
  if (a > full_turn / 2) a -= full_turn;
  if (a <= -full_turn / 2) a += full_turn;
  return a;
}

// The elongation at tt in (-180, 180], the sun placed from the track.
double elongation_near(const DateFrame& frame, const SunTrack& sun, double tt) {
  return signed_angle(elongation_degrees(apparent_moon_at(frame, tt),
                                         apparent_sun(sun, frame, tt), frame));
}

}  // namespace

double elongation_degrees(const BodyPlace& moon, const BodyPlace& sun, const DateFrame& frame) {
  double e = std::fmod(ecliptic_longitude(moon, frame) - ecliptic_longitude(sun, frame),
                       full_turn);
  if (e <= 0) e += full_turn;
  return e;
}

double days_since_new_moon(const DateFrame& frame, double tt, double elongation) {
  double t0 = tt - std::fmod(elongation, full_turn) / mean_synodic_rate;
  const SunTrack sun = sun_track(t0);
  double e0 = elongation_near(frame, sun, t0);
  double t1 = t0 - e0 / mean_synodic_rate;
  for (int i = 0; i < secant_steps && std::fabs(t1 - t0) > close_enough; ++i) {
    const double e1 = elongation_near(frame, sun, t1);
    const double rate = (e1 - e0) / (t1 - t0);
    // The elongation always grows, by 10 to 15 degrees a day; a rate outside that comes from
    // two elongations on either side of the wrap at 180 degrees and gives way to the mean.
    const double slope = rate > 0.5 * mean_synodic_rate && rate < 2 * mean_synodic_rate
                             ? rate
                             : mean_synodic_rate;
    t0 = t1;
    e0 = e1;
    t1 -= e1 / slope;
  }
  return std::fmax(tt - t1, 0.0);
}
