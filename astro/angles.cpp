#include "astro/angles.h"

#include <algorithm>
#include <cstdint>

namespace {

// A half turn in radians, formed from the arctangent at full precision.
double half_turn() { return 4 * std::atan(1.0); }

// Whole ranges that reduce_far_angle() takes off by a product, exactly: 2^29.
constexpr double exact_turns_limit = 536870912;

}  // namespace

double quarter_turn() { return 2 * std::atan(1.0); }

double arc_sine_half_tangent(float x) {
  const double s = std::clamp(double{x}, -1.0, 1.0);
  return s / (1 + std::sqrt(1 - s * s));
}

float arc_sine(float x) { return arc_sine_from_arctangent(std::atan(arc_sine_half_tangent(x))); }

float arc_cosine_from_arc_sine(float arc_sine_radians) {
  return static_cast<float>(quarter_turn() - arc_sine_radians);
}

float arc_cosine(float x) { return arc_cosine_from_arc_sine(arc_sine(x)); }

float reduce_far_angle(float value, float range) {
  if (!std::isfinite(value)) return range;
  const double v = value;
  const double r = range;
  // Up to 2^29 whole ranges come off exactly in double: the product of a whole number below
  // 2^29 and a single (24 bits) fits 53 bits, and the remainder of a single at least one range
  // in size is a whole number of the range's last bit, smaller than the range. The count is
  // the quotient cut toward 0, which leaves the remainder in (-range, range); below 0 (a value
  // below 0, or a quotient rounded up to a whole number) one range goes back on, exactly.
  const double quotient = v / r;
  if (range > 0 && std::fabs(quotient) < exact_turns_limit) {
    double w = v - static_cast<std::int32_t>(quotient) * r;
    if (w < 0) w += r;
    return w == 0 ? range : static_cast<float>(w);
  }
  // Beyond that all whole ranges come off at once and exactly, leaving a value in
  // (-range, range). Then 0 becomes range and a value below 0 comes up.
  float w = static_cast<float>(std::fmod(v, r));
  if (w <= 0) w = static_cast<float>(double{w} + range);
  return w;
}

float quadrant_direction(float y, float x, double arctangent) {
  if (x == 0) return static_cast<float>(y < 0 ? 3 * quarter_turn() : quarter_turn());
  float q = static_cast<float>(arctangent);
  if (x <= 0) q = static_cast<float>(q + half_turn());
  return q;
}

float quadrant_arctangent(float y, float x) {
  if (x == 0) return quadrant_direction(y, x, 0);
  return quadrant_direction(y, x, std::atan(quadrant_tangent(y, x)));
}
