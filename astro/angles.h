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
float reduce_angle(float value, float range);
// Direction of the point (x, y), radians in (-pi/2, 3pi/2): arctangent(y / x), plus pi when x is
// 0 or below; for x exactly 0 the direction straight up (pi/2) or down (3pi/2).
float quadrant_arctangent(float y, float x);
