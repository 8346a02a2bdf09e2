/*
 * Computes the moon's ecliptic place and its angle from the sun in a fixed chain of steps. Each
 * step turns terms already in LunarTerms into the argument of a sine, and the next step takes that
 * sine and stores the terms it yields. The sines come in as parameters, so lunar_terms() and
 * moon_position() are just one way to run the chain. Sums are formed in double and rounded by
 * as_single() when stored, so moving or merging a rounding changes the last digits of everything
 * after it.
 */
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
// The corrections from here to node_correction are amplitudes: each multiplies a sine, so it is
// the largest shift that term can cause.
constexpr float evection = 1.2739f;                     // degrees
constexpr float annual_equation = 0.1858f;              // degrees
constexpr float third_correction = 0.37f;               // degrees
constexpr float equation_of_centre = 6.2886f;           // degrees
constexpr float fourth_correction = 0.214f;             // degrees
constexpr float variation = 0.6583f;                    // degrees
constexpr float node_correction = 0.16f;                // degrees
constexpr float inclination = 5.145396f;                // degrees, of the orbit to the ecliptic

double radians(double degrees) { return degrees / degrees_per_radian; }
double sine(double degrees) { return std::sin(radians(degrees)); }

}  // namespace

// The sum is rounded before whole turns are taken off, which fixes the stored digits: at d = 10000
// it is about 131829, where singles lie 1/64 degree apart.
LunarTerms lunar_mean_elements(DayNumber d) {
  LunarTerms t;
  t.mean_longitude = reduce_angle(
      as_single(double{mean_daily_motion} * d + mean_longitude_at_epoch), full_turn);
  // Starts from the stored, already reduced longitude, so mean_longitude must be set first. At day
  // 0: 64.9755 - 349.383 = -284.4075, reduced to 75.5925.
  t.mean_anomaly = reduce_angle(as_single(double{t.mean_longitude} -
                                          double{perigee_daily_motion} * d -
                                          perigee_longitude_at_epoch),
                                full_turn);
  t.node = reduce_angle(
      as_single(double{node_longitude_at_epoch} - double{node_daily_motion} * d), full_turn);
  return t;
}

// With the moon at 100, the sun at 40 and an anomaly of 30, the argument is 2 * 60 - 30 = 90
// degrees and the evection reaches its full 1.2739. It needs no reduction, as a sine repeats every
// turn.
double evection_radians(const LunarTerms& t, const SunPosition& sun) {
  const double sun_longitude = sun.ecliptic.longitude;
  return radians(2 * (t.mean_longitude - sun_longitude) - t.mean_anomaly);
}

// The two terms in the sun's anomaly are subtracted, so a negative sine raises the result: at day
// 0 the sine is about -0.0656 and they add about 0.036 degrees.
void add_corrected_anomaly(LunarTerms& t, double evection_sine, double anomaly_sine) {
  t.evection = as_single(evection * evection_sine);
  t.annual_equation = as_single(annual_equation * anomaly_sine);
  t.third_correction = as_single(third_correction * anomaly_sine);
  t.corrected_anomaly = as_single(double{t.evection} - t.annual_equation - t.third_correction +
                                  t.mean_anomaly);
}

double centre_radians(const LunarTerms& t) { return radians(t.corrected_anomaly); }
double fourth_radians(const LunarTerms& t) { return radians(2.0 * t.corrected_anomaly); }

// The third correction is absent from this sum because it acts through the corrected anomaly
// behind both sines. The result is not reduced and may lie outside (0, 360].
void add_corrected_longitude(LunarTerms& t, double centre_sine, double fourth_sine) {
  const double centre_term = equation_of_centre * centre_sine;
  const double fourth_term = fourth_correction * fourth_sine;
  t.corrected_longitude = as_single(double{t.mean_longitude} + t.evection +
                                    (centre_term - t.annual_equation) + fourth_term);
}

double variation_radians(const LunarTerms& t, const SunPosition& sun) {
  const double sun_longitude = sun.ecliptic.longitude;
  return radians(2 * (t.corrected_longitude - sun_longitude));
}

// The variation vanishes when moon and sun are 0 or 180 degrees apart and is largest at 45. The
// five longitude corrections together stay under 8.63 degrees, so true_longitude leaves (0, 360]
// by no more than that.
void add_true_longitude(LunarTerms& t, double variation_sine, double anomaly_sine) {
  t.true_longitude = as_single(t.corrected_longitude + variation * variation_sine);
  t.corrected_node = as_single(t.node - node_correction * anomaly_sine);
}

LunarTerms lunar_terms(DayNumber d, const SunPosition& sun) {
  const double anomaly_sine = sine(sun.mean_anomaly);
  LunarTerms t = lunar_mean_elements(d);
  // The order is binding: each argument reads a field the call before has filled, and a field not
  // yet filled still holds 0.
  add_corrected_anomaly(t, std::sin(evection_radians(t, sun)), anomaly_sine);
  add_corrected_longitude(t, std::sin(centre_radians(t)), std::sin(fourth_radians(t)));
  add_true_longitude(t, std::sin(variation_radians(t, sun)), anomaly_sine);
  return t;
}

// The true orbital longitude, counted from the node, projected onto the ecliptic.
double from_node_radians(const LunarTerms& t) {
  return radians(double{t.true_longitude} - t.corrected_node);
}

double inclination_radians() { return radians(inclination); }

// Tilts the orbit onto the ecliptic: the inclination's cosine shortens y and its sine gives the
// latitude's sine. At 90 degrees from the node y is 0.99597 and the latitude's sine 0.08968, which
// is the full 5.145396 degrees.
MoonTangents moon_tangents(double from_node_sine, double from_node_cosine,
                           double inclination_sine, double inclination_cosine) {
  MoonTangents tangents;
  tangents.y = as_single(from_node_sine * inclination_cosine);
  tangents.x = as_single(from_node_cosine);
  tangents.longitude_tangent = quadrant_tangent(tangents.y, tangents.x);
  tangents.latitude_tangent =
      arc_sine_half_tangent(as_single(from_node_sine * inclination_sine));
  return tangents;
}

MoonPosition moon_from_arctangents(const LunarTerms& t, const SunPosition& sun,
                                   const MoonTangents& tangents, double longitude_arctangent,
                                   double latitude_arctangent) {
  // y and x are needed again beside the arctangent, since a tangent alone does not tell opposite
  // directions apart.
  const float direction = quadrant_direction(tangents.y, tangents.x, longitude_arctangent);
  MoonPosition moon;
  // The direction is measured from the node, so the same corrected node that was subtracted in
  // from_node_radians() is added back.
  moon.ecliptic.longitude = reduce_angle(
      as_single(double{degrees_per_radian} * direction + t.corrected_node), full_turn);
  moon.ecliptic.latitude = as_single(double{degrees_per_radian} *
                                     arc_sine_from_arctangent(latitude_arctangent));
  // Uses the longitude along the orbit, not the projected one above. A moon at 10 and a sun at 350
  // give -340, reduced to 20.
  moon.age_angle =
      reduce_angle(as_single(double{t.true_longitude} - sun.ecliptic.longitude), full_turn);
  return moon;
}

MoonPosition moon_position(DayNumber d, const SunPosition& sun) {
  const LunarTerms t = lunar_terms(d, sun);
  const double from_node = from_node_radians(t);
  const double inclination_angle = inclination_radians();
  const MoonTangents tangents =
      moon_tangents(std::sin(from_node), std::cos(from_node), std::sin(inclination_angle),
                    std::cos(inclination_angle));
  return moon_from_arctangents(t, sun, tangents, std::atan(tangents.longitude_tangent),
                               std::atan(tangents.latitude_tangent));
}
