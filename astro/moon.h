#pragma once
// The moon's place on the ecliptic and its angle from the sun, from mean elements and six
// periodic corrections.
#include "astro/day_number.h"
#include "astro/equatorial.h"
#include "astro/sun.h"

struct MoonPosition {
  EclipticPosition ecliptic;  // longitude in (0, 360]; latitude within 5.145396 of 0, degrees
  float age_angle = 0;        // degrees in (0, 360]: true orbital longitude minus the sun's
                              // longitude, about 0 at new moon and 180 at full moon
};

// The mean elements and corrections of the moon at an instant, degrees, in the order they are
// formed.
struct LunarTerms {
  float mean_longitude = 0;       // Lm, in (0, 360]
  float mean_anomaly = 0;         // Mm, in (0, 360]: mean longitude less the perigee's
  float node = 0;                 // N, in (0, 360]: longitude of the ascending node
  float evection = 0;             // Ev
  float annual_equation = 0;      // Ae
  float third_correction = 0;     // A3
  float corrected_anomaly = 0;    // Mc
  float corrected_longitude = 0;  // l1
  float true_longitude = 0;       // l2, after the variation
  float corrected_node = 0;       // Nc
};

// The terms at the instant d (days, universal time) with the night's 6 p.m. sun.
LunarTerms lunar_terms(DayNumber d, const SunPosition& sun);

// The moon at the instant d (days, universal time), with the corrections taken from the sun of
// the night (its longitude and unreduced mean anomaly at 6 p.m.).
MoonPosition moon_position(DayNumber d, const SunPosition& sun);

// lunar_terms() and moon_position() in steps, for a caller that takes the sines of many instants
// at once. Each step fills the next terms from the sines of the arguments (radians) the step
// before gives; anomaly_sine is the sine of anomaly_radians() of the sun's mean anomaly.
LunarTerms lunar_mean_elements(DayNumber d);             // Lm, Mm, N
double evection_radians(const LunarTerms& t, const SunPosition& sun);
void add_corrected_anomaly(LunarTerms& t, double evection_sine, double anomaly_sine);  // Ev .. Mc
double centre_radians(const LunarTerms& t);              // of the equation of centre
double fourth_radians(const LunarTerms& t);              // of the fourth correction
void add_corrected_longitude(LunarTerms& t, double centre_sine, double fourth_sine);   // l1
double variation_radians(const LunarTerms& t, const SunPosition& sun);
void add_true_longitude(LunarTerms& t, double variation_sine, double anomaly_sine);    // l2, Nc
// The moon's angle from its node along the orbit, radians; then the place from its sine and
// cosine, and the arctangents of quadrant_tangent() and arc_sine_half_tangent() of it.
double from_node_radians(const LunarTerms& t);
// The orbit's inclination, radians.
double inclination_radians();
struct MoonTangents {
  float y = 0, x = 0;              // the direction of the longitude from the node, (x, y)
  double longitude_tangent;        // quadrant_tangent(y, x)
  double latitude_tangent;         // arc_sine_half_tangent() of the latitude's sine
};
MoonTangents moon_tangents(double from_node_sine, double from_node_cosine,
                           double inclination_sine, double inclination_cosine);
MoonPosition moon_from_arctangents(const LunarTerms& t, const SunPosition& sun,
                                   const MoonTangents& tangents, double longitude_arctangent,
                                   double latitude_arctangent);
