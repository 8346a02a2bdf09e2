#include "astro/moon.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr float mean_daily_motion = 13.1764f;           // degrees a day
constexpr float mean_longitude_at_epoch = 64.9755f;     // degrees at day 0
constexpr float perigee_daily_motion = 0.111404f;       // degrees a day
constexpr float perigee_longitude_at_epoch = 349.383f;  // degrees at day 0
constexpr float node_longitude_at_epoch = 151.9504f;    // degrees at day 0
constexpr float node_daily_motion = 0.0529539f;         // degrees a day, backward
constexpr float evection = 1.2739f;                     // degrees
constexpr float annual_equation = 0.1858f;              // degrees
constexpr float third_correction = 0.37f;               // degrees
constexpr float equation_of_centre = 6.2886f;           // degrees
constexpr float fourth_correction = 0.214f;             // degrees
constexpr float variation = 0.6583f;                    // degrees
constexpr float node_correction = 0.16f;                // degrees
constexpr float inclination = 5.145396f;                // degrees, of the orbit to the ecliptic

double sine(double degrees) { return std::sin(degrees / degrees_per_radian); }
double cosine(double degrees) { return std::cos(degrees / degrees_per_radian); }

}  // namespace

LunarTerms lunar_terms(DayNumber d, const SunPosition& sun) {
  const double sun_longitude = sun.ecliptic.longitude;
  const double sun_anomaly = sun.mean_anomaly;
  LunarTerms t;
  t.mean_longitude = reduce_angle(
      as_single(double{mean_daily_motion} * d + mean_longitude_at_epoch), full_turn);
  t.mean_anomaly = reduce_angle(as_single(double{t.mean_longitude} -
                                          double{perigee_daily_motion} * d -
                                          perigee_longitude_at_epoch),
                                full_turn);
  t.node = reduce_angle(
      as_single(double{node_longitude_at_epoch} - double{node_daily_motion} * d), full_turn);
  t.evection = as_single(evection * sine(2 * (t.mean_longitude - sun_longitude) - t.mean_anomaly));
  t.annual_equation = as_single(annual_equation * sine(sun_anomaly));
  t.third_correction = as_single(third_correction * sine(sun_anomaly));
  t.corrected_anomaly = as_single(double{t.evection} - t.annual_equation - t.third_correction +
                                  t.mean_anomaly);
  const double centre_term = equation_of_centre * sine(t.corrected_anomaly);
  const double fourth_term = fourth_correction * sine(2.0 * t.corrected_anomaly);
  t.corrected_longitude = as_single(double{t.mean_longitude} + t.evection +
                                    (centre_term - t.annual_equation) + fourth_term);
  t.true_longitude = as_single(t.corrected_longitude +
                               variation * sine(2 * (t.corrected_longitude - sun_longitude)));
  t.corrected_node = as_single(t.node - node_correction * sine(sun_anomaly));
  return t;
}

MoonPosition moon_position(DayNumber d, const SunPosition& sun) {
  const LunarTerms t = lunar_terms(d, sun);
  // The true orbital longitude, counted from the node, projected onto the ecliptic.
  const double from_node = double{t.true_longitude} - t.corrected_node;
  const float y = as_single(sine(from_node) * cosine(inclination));
  const float x = as_single(cosine(from_node));
  MoonPosition moon;
  moon.ecliptic.longitude = reduce_angle(
      as_single(double{degrees_per_radian} * quadrant_arctangent(y, x) + t.corrected_node),
      full_turn);
  moon.ecliptic.latitude = as_single(
      double{degrees_per_radian} * arc_sine(as_single(sine(from_node) * sine(inclination))));
  moon.age_angle =
      reduce_angle(as_single(double{t.true_longitude} - sun.ecliptic.longitude), full_turn);
  return moon;
}
