// The angle helpers against the values they must give, and reduce_angle() against the
// step-by-step reduction it stands for.
#include "astro/angles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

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

// The reduction as the remainder of all whole ranges at once (the C library's fmod), then 0 and
// below brought up by one range: what the faster ways of reduce_angle() give bit for bit.
float reduced_by_remainder(float value, float range) {
  if (!std::isfinite(value)) return range;
  float w = static_cast<float>(std::fmod(double{value}, double{range}));
  if (w <= 0) w = static_cast<float>(double{w} + range);
  return w;
}

std::uint32_t bits_of(float x) { return std::bit_cast<std::uint32_t>(x); }

// Every kind of value for a range: a stride through all 2^32 bit patterns (both signs, every
// exponent, subnormals, infinities, NaNs), the values around whole multiples of the range near
// 0, near the two-range bound and up to far beyond the 2^29 ranges taken off by a product, and
// the values next to 0.
std::vector<float> values_to_reduce(float range) {
  std::vector<float> values;
  for (std::uint64_t pattern = 0; pattern < (std::uint64_t{1} << 32); pattern += 4093)
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(pattern)));
  const auto add_neighbours = [&](double centre) {
    if (!(std::fabs(centre) <= std::numeric_limits<float>::max())) return;  // no single
    float x = static_cast<float>(centre);
    for (int i = 0; i < 3; ++i) x = std::nextafter(x, -HUGE_VALF);
    for (int i = 0; i < 7; ++i, x = std::nextafter(x, HUGE_VALF)) {
      values.push_back(x);
      values.push_back(-x);
    }
  };
  for (int k = 0; k <= 8; ++k) add_neighbours(k * double{range});
  for (double k = 3; k < 1e12; k *= 1.7) add_neighbours(std::floor(k) * range);
  for (double k = (1 << 29) - 4; k <= (1 << 29) + 4; ++k) add_neighbours(k * range);
  add_neighbours(std::numeric_limits<float>::max());
  for (float tiny : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                     1e-9f, 1e-30f})
    add_neighbours(tiny);
  return values;
}

TEST(Angles, ReduceAngleGivesTheBitsOfTheWholeRemainderForEveryKindOfValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  // 360 and 24 are the ranges of use; the others are any range above 0, down to a subnormal,
  // up to infinity, and ranges outside the contract (0, below 0, not a number).
  for (float range : {360.0f, 24.0f, 15.0f, 1.0f, 0.1f, 1e-40f, 7e37f, 3.4e38f, infinity, 0.0f,
                      -360.0f, nan}) {
    for (float value : values_to_reduce(range))
      ASSERT_EQ(bits_of(reduce_angle(value, range)), bits_of(reduced_by_remainder(value, range)))
          << std::hexfloat << value << " in " << range;
  }
  for (float value : {0.0f, -0.0f, 360.0f, -720.0f, 1e12f, infinity, -infinity, nan, -nan})
    for (float range : {360.0f, 24.0f})
      EXPECT_EQ(bits_of(reduce_angle(value, range)), bits_of(reduced_by_remainder(value, range)))
          << std::hexfloat << value << " in " << range;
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
