#include "astro/angles.h"

#include <algorithm>

namespace {

// A quarter turn and a half turn in radians, formed from the arctangent at full precision.
double quarter_turn() { return 2 * std::atan(1.0); }
double half_turn() { return 4 * std::atan(1.0); }

}  // namespace

float arc_sine(float x) {
  const double s = std::clamp(double{x}, -1.0, 1.0);
  return static_cast<float>(2 * std::atan(s / (1 + std::sqrt(1 - s * s))));
}

float arc_cosine(float x) { return static_cast<float>(quarter_turn() - arc_sine(x)); }

float reduce_angle(float value, float range) {
  if (!std::isfinite(value)) return range;
  // All whole ranges come off at once and exactly, leaving a value in (-range, range), so that
  // no value is too large to reduce; for the values the routines reduce this is what taking
  // off one range after another gives. Then 0 becomes range and a value below 0 comes up.
  float w = static_cast<float>(std::fmod(double{value}, double{range}));
  if (w <= 0) w = static_cast<float>(double{w} + range);
  return w;
}

float quadrant_arctangent(float y, float x) {
  if (x == 0) return static_cast<float>(y < 0 ? 3 * quarter_turn() : quarter_turn());
  float q = static_cast<float>(std::atan(double{y} / x));
  if (x <= 0) q = static_cast<float>(q + half_turn());
  return q;
}
