#pragma once
// Ecliptic and equatorial places, and the conversion between them.

struct EclipticPosition {
  float longitude = 0;  // degrees along the ecliptic from the vernal equinox
  float latitude = 0;   // degrees north (+) or south (-) of the ecliptic
};

struct EquatorialPosition {
  float right_ascension = 0;  // degrees in (0, 360]; divided by 15 it is hours
  float declination = 0;      // degrees in [-90, 90], north positive
};

// The equatorial place of an ecliptic place, with the obliquity fixed at 23.44184 degrees.
EquatorialPosition ecliptic_to_equatorial(EclipticPosition ecliptic);

// ecliptic_to_equatorial() in steps, for a caller that takes the maths library's calls of many
// places at once: the angles in radians, their sines, cosines and tangent with those of the
// obliquity; the two values whose arctangents are needed; the place from those arctangents.
double ecliptic_radians(float degrees);
double obliquity_radians();
struct EclipticTrig {
  double sin_longitude, cos_longitude;
  double sin_latitude, cos_latitude, tan_latitude;
  double sin_obliquity, cos_obliquity;
};
struct EquatorialTangents {
  float y = 0, x = 0;              // the direction of the right ascension, (x, y)
  double right_ascension_tangent;  // quadrant_tangent(y, x)
  double declination_tangent;      // arc_sine_half_tangent() of the declination's sine
};
EquatorialTangents equatorial_tangents(const EclipticTrig& trig);
EquatorialPosition equatorial_from_arctangents(const EquatorialTangents& tangents,
                                               double right_ascension_arctangent,
                                               double declination_arctangent);
