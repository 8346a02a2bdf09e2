#pragma once
// A root of a continuous function within a bracket, by the Illinois variant of regula falsi:
// the secant through the bracket's ends, and where one end stays twice running its value is
// halved, so that the bracket closes from both sides (superlinear, about 1.44 a step).
//
// bracketed_root
//   Given:      f, low, high, f_low, f_high (of opposite signs, or one of them 0), tolerance
//   Returned:   an x in [low, high] where f changes sign, within tolerance of it
//   Notes:      at most max_root_steps evaluations of f; a step shorter than the tolerance
//               is taken without evaluating f at its end
//   Valid:      any function continuous on the bracket
//   References: Dowell, M. & Jarratt, P. 1971, BIT 11, 168 (the Illinois method)
#include <cmath>

constexpr int max_root_steps = 16;

// The x in [low, high] where f changes sign, f_low = f(low) and f_high = f(high) of opposite
// signs (or one of them 0); to within tolerance (x's unit) of it, or the best after
// max_root_steps steps.
template <typename F>
double bracketed_root(F f, double low, double high, double f_low, double f_high,
                      double tolerance) {
  if (f_low == 0) return low;
  if (f_high == 0) return high;
  double x = low;
  int kept_end = 0;  // -1: low stayed at the last step, +1: high did
  for (int step = 0; step < max_root_steps; ++step) {
    const double previous = x;
    x = (low * f_high - high * f_low) / (f_high - f_low);
    // A step shorter than the tolerance ends the search at its end, unevaluated.
    if (step > 0 && std::fabs(x - previous) < tolerance) return x;
    const double f_x = f(x);
    if (f_x == 0) return x;
    if ((f_x > 0) == (f_high > 0)) {
      high = x;
      f_high = f_x;
      if (kept_end == -1) f_low /= 2;
      kept_end = -1;
    } else {
      low = x;
      f_low = f_x;
      if (kept_end == +1) f_high /= 2;
      kept_end = +1;
    }
    if (high - low < tolerance) break;
  }
  return x;
}
