// The bracketing root finder on functions whose roots are known: to the tolerance asked, in a
// few steps for smooth functions, and inside the bracket whichever end is the steeper.
#include "ephemeris/precise_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

TEST(BracketedRoot, FindsKnownRootsToTheTolerance) {
  struct Case {
    const char* what;
    std::function<double(double)> f;
    double low, high, root;
    int most_steps;  // evaluations of f at most
  };
  const double tolerance = 1e-9;
  const Case cases[] = {
      {"a straight line", [](double x) { return 2 * x - 1; }, 0, 1, 0.5, 2},
      {"a sine falling through pi", [](double x) { return std::sin(x); }, 3, 3.5, std::numbers::pi, 6},
      {"a cubic, flat at one end", [](double x) { return x * x * x - 0.001; }, 0, 1, 0.1, 16},
      {"an altitude-like curve rising",
       [](double x) { return std::asin(0.8 * std::sin(x)) - 0.3; }, 0, 1.2,
       std::asin(std::sin(0.3) / 0.8), 8},
      {"a root at the bracket's end", [](double x) { return x - 1; }, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    int steps = 0;
    const auto counted = [&](double x) {
      ++steps;
      return c.f(x);
    };
    const double x = bracketed_root(counted, c.low, c.high, c.f(c.low), c.f(c.high), tolerance);
    EXPECT_NEAR(x, c.root, 1e-8) << c.what;
    EXPECT_GE(x, c.low) << c.what;
    EXPECT_LE(x, c.high) << c.what;
    EXPECT_LE(steps, c.most_steps) << c.what;
  }
}

}  // namespace
