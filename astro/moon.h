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
