// The angle helpers against the values they must give, and reduce_angle() against the
// step-by-step reduction it stands for.
#include "astro/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

const double pi = 4 * std::atan(1.0);

struct Case {
  const char* what;
  float argument;
  double expected;
};

TEST(Angles, DegreesPerRadianIsTheSingleOf45OverArctangentOf1) {
  EXPECT_EQ(degrees_per_radian, 57.29578f);
}

TEST(Angles, InverseSineAndCosine) {
  const Case sines[] = {{"1", 1, pi / 2}, {"-1", -1, -pi / 2}, {"0", 0, 0},
                        {"0.5", 0.5f, pi / 6}, {"beyond 1 counts as 1", 1.5f, pi / 2},
                        {"beyond -1 counts as -1", -3, -pi / 2}};
  for (const Case& c : sines) EXPECT_FLOAT_EQ(arc_sine(c.argument), c.expected) << c.what;
  const Case cosines[] = {{"1", 1, 0}, {"-1", -1, pi}, {"0", 0, pi / 2}, {"0.5", 0.5f, pi / 3},
                          {"beyond -1 counts as -1", -1.25f, pi}};
  for (const Case& c : cosines) EXPECT_NEAR(arc_cosine(c.argument), c.expected, 1e-6) << c.what;
}

TEST(Angles, ReduceAngleGivesAValueAboveZeroUpToTheRange) {
  struct Reduction {
    float value, range, expected;
  };
  const Reduction cases[] = {{0, 360, 360},  {360, 360, 360}, {720, 360, 360}, {-360, 360, 360},
                             {361, 360, 1},  {-10, 360, 350}, {25, 24, 1},     {-0.5f, 24, 23.5f},
                             {24, 24, 24},   {-1e-9f, 360, 360}};
  for (const Reduction& c : cases)
    EXPECT_EQ(reduce_angle(c.value, c.range), c.expected) << c.value << " in " << c.range;
}

// The reduction as a loop of single-precision subtractions and additions of the range.
float reduced_step_by_step(float w, float range) {
  while (w >= range) w = static_cast<float>(double{w} - range);
  while (w <= 0) w = static_cast<float>(double{w} + range);
  return w;
}

TEST(Angles, ReduceAngleMatchesTheStepByStepReductionForTheValuesOfUse) {
  std::mt19937 random(20261222);
  // Up to tens of thousands of degrees (the moon's mean longitude) and far beyond, both signs.
  struct Span {
    float limit, range;
    int samples;
  };
  for (const Span span : {Span{400, 360, 2000}, Span{5e4f, 360, 2000}, Span{1e8f, 360, 100},
                          Span{100, 24, 2000}, Span{5e4f, 24, 1000}, Span{1e7f, 24, 50}}) {
    std::uniform_real_distribution<float> values(-span.limit, span.limit);
    for (int i = 0; i < span.samples; ++i) {
      const float v = values(random);
      ASSERT_EQ(reduce_angle(v, span.range), reduced_step_by_step(v, span.range))
          << v << " in " << span.range;
    }
  }
}

TEST(Angles, ReduceAngleEndsForHugeAndNonFiniteValues) {
  // 1E+12 as a single is 999999995904, which is 144 beyond a whole number of turns.
  EXPECT_EQ(reduce_angle(1e12f, 360), 144);
  EXPECT_EQ(reduce_angle(-1e12f, 360), 216);
  for (float v : {1e30f, -1e30f, -3e38f, std::numeric_limits<float>::max()}) {
    const float w = reduce_angle(v, 360);
    EXPECT_GT(w, 0) << v;
    EXPECT_LE(w, 360) << v;
  }
  EXPECT_EQ(reduce_angle(std::numeric_limits<float>::infinity(), 360), 360);
  EXPECT_EQ(reduce_angle(std::numeric_limits<float>::quiet_NaN(), 24), 24);
}

TEST(Angles, QuadrantArctangentPlacesTheDirectionInItsHalfTurn) {
  struct Direction {
    float y, x;
    double expected;
  };
  const Direction cases[] = {{1, 1, pi / 4},      {1, -1, 3 * pi / 4}, {-1, -1, 5 * pi / 4},
                             {-1, 1, -pi / 4},    {0, -1, pi},         {1, 0, pi / 2},
                             {-1, 0, 3 * pi / 2}};
  for (const Direction& c : cases)
    EXPECT_FLOAT_EQ(quadrant_arctangent(c.y, c.x), c.expected) << c.y << " over " << c.x;
}

}  // namespace
