#pragma once
// A root of a continuous function within a bracket, by the Illinois variant of regula falsi:
// the secant through the bracket's ends, and where one end stays twice running its value is
// halved, so that the bracket closes from both sides (superlinear, about 1.44 a step).
//
// bracketed_root
//   Given:      f, low, high, f_low, f_high (of opposite signs, or one of them 0), tolerance
//   Returned:   an x in [low, high] where f changes sign, within tolerance of it
//   Notes:      at most max_root_steps evaluations of f; a step shorter than the tolerance
//               is taken without evaluating f at its end; RootSearch carries the same steps
//               one at a time, for brackets searched together
//   Valid:      any function continuous on the bracket
//   References: Dowell, M. & Jarratt, P. 1971, BIT 11, 168 (the Illinois method)
#include <cmath>
#include <optional>

constexpr int max_root_steps = 16;

// One bracket's search, carried step by step, so that the steps of several brackets can go
// together: the bracket, the last point and how the Illinois halving stands.
struct RootSearch {
  double low = 0, high = 0, f_low = 0, f_high = 0;  // f(low) and f(high) of opposite signs
  double x = 0;          // the last point taken; the root once done
  int kept_end = 0;      // -1: low stayed at the last step, +1: high did
  int steps = 0;         // evaluations of f so far
  bool done = false;
};

// The search of [low, high], done at once when an end is a root.
inline RootSearch root_search(double low, double high, double f_low, double f_high) {
  RootSearch s{low, high, f_low, f_high, low};
  if (f_low == 0 || f_high == 0) {
    s.x = f_low == 0 ? low : high;
    s.done = true;
  }
  return s;
}

// The next point at which f is wanted, or none when the search is done: after max_root_steps,
// or when the step to the next point is shorter than the tolerance (that point is then the
// root, unevaluated).
inline std::optional<double> next_root_point(RootSearch& s, double tolerance) {
  if (s.done) return std::nullopt;
  if (s.steps == max_root_steps) {
    s.done = true;
    return std::nullopt;
  }
  const double previous = s.x;
  s.x = (s.low * s.f_high - s.high * s.f_low) / (s.f_high - s.f_low);
  if (s.steps > 0 && std::fabs(s.x - previous) < tolerance) {
    s.done = true;
    return std::nullopt;
  }
  return s.x;
}

// f at the point next_root_point() gave: the bracket closed on it, the far end's value halved
// when that end stays twice running.
inline void take_root_value(RootSearch& s, double f_x, double tolerance) {
  ++s.steps;
  if (f_x == 0) {
    s.done = true;
    return;
  }
  if ((f_x > 0) == (s.f_high > 0)) {
    s.high = s.x;
    s.f_high = f_x;
    if (s.kept_end == -1) s.f_low /= 2;
    s.kept_end = -1;
  } else {
    s.low = s.x;
    s.f_low = f_x;
    if (s.kept_end == +1) s.f_high /= 2;
    s.kept_end = +1;
  }
  if (s.high - s.low < tolerance) s.done = true;
}

// The x in [low, high] where f changes sign, f_low = f(low) and f_high = f(high) of opposite
// signs (or one of them 0); to within tolerance (x's unit) of it, or the best after
// max_root_steps steps.
template <typename F>
double bracketed_root(F f, double low, double high, double f_low, double f_high,
                      double tolerance) {
  RootSearch s = root_search(low, high, f_low, f_high);
  while (const std::optional<double> x = next_root_point(s, tolerance))
    take_root_value(s, f(*x), tolerance);
  return s.x;
}
