#pragma once
// The angle helpers shared by the sun, moon and rise/set routines and by the report.
// Angles are in degrees; radians appear only inside the trigonometric functions.
#include <cmath>

// Degrees in one radian: 45 / arctangent(1) rounded to single precision, 57.29578.
inline const float degrees_per_radian = static_cast<float>(45.0 / std::atan(1.0));

// Inverse sine, radians in [-pi/2, pi/2]; x beyond [-1, 1] counts as -1 or 1.
float arc_sine(float x);
// Inverse cosine, radians in [0, pi]; x beyond [-1, 1] counts as -1 or 1.
float arc_cosine(float x);
// v brought into (0, range] by whole ranges (range 360 for degrees, 24 for hours); a value that
// is not finite gives range.
inline float reduce_angle(float value, float range);
// Direction of the point (x, y), radians in (-pi/2, 3pi/2): arctangent(y / x), plus pi when x is
// 0 or below; for x exactly 0 the direction straight up (pi/2) or down (3pi/2).
float quadrant_arctangent(float y, float x);

// arc_sine() and quadrant_arctangent() in two steps, for a caller that takes the arctangents of
// many values at once: the value whose arctangent is needed, then the angle from that
// arctangent (radians), exactly as the one-step forms compute them.
// The arctangent of the result is half of arc_sine(x); x beyond [-1, 1] counts as -1 or 1.
double arc_sine_half_tangent(float x);
inline float arc_sine_from_arctangent(double half_angle) {
  return static_cast<float>(2 * half_angle);
}
// A quarter turn in radians, formed from the arctangent at full precision.
double quarter_turn();
// arc_cosine() from arc_sine() of the same value: quarter_turn() less it, as stored.
float arc_cosine_from_arc_sine(float arc_sine_radians);
// y / x, the tangent of the direction of (x, y); not needed when x is 0.
inline double quadrant_tangent(float y, float x) { return double{y} / x; }
// The direction of (x, y) from the arctangent of quadrant_tangent(y, x).
float quadrant_direction(float y, float x, double arctangent);

// Values beyond twice the range either way, and values that are not finite: reduce_angle()'s
// slower part.
float reduce_far_angle(float value, float range);

// Most values the routines reduce lie within two ranges of (0, range]: one whole range at most
// comes off or on, exactly in double, and a value at or below 0 then takes one range more,
// rounded to single precision as the sum is stored. -2 ranges itself goes the far way, which
// takes it to range.
inline float reduce_angle(float value, float range) {
  const double r = range;
  double w = value;
  if (!(w > -2 * r && w <= 2 * r)) return reduce_far_angle(value, range);
  if (w > r)
    w -= r;
  else if (w <= -r)
    w += r;
  if (w <= 0) w += r;
  return static_cast<float>(w);
}
