// The sun's and the moon's positions at day numbers 0, 100 and 400, with the moon's terms.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"

namespace {

// These two give the mean longitude, which the test takes off the sun's longitude to leave the
// equation of centre.
constexpr float sun_daily_motion = 0.9856474f;
constexpr float sun_longitude_at_epoch = 278.8335f;

struct SunCase {
  float d;
  double mean_anomaly, equation_of_centre, longitude, tolerance;
};

TEST(SunPosition, MeanAnomalyEquationOfCentreAndLongitude) {
  // On day 100 the mean longitude is 278.83 + 98.56 = 377.40, or 17.40 within the turn, and 1.91
  // of centre makes 19.3.
  const SunCase cases[] = {
      {0, -3.762909, -0.126, 278.8335 - 0.126, 0.001},
      {100, 94.8, 1.91, 19.3, 0.05},
      {400, 390.5, 0.97, 314.1, 0.05},  // mean anomaly unreduced, 390 and not 30
  };
  for (const SunCase& c : cases) {
    const SunPosition sun = sun_position(c.d);
    EXPECT_NEAR(sun.mean_anomaly, c.mean_anomaly, c.tolerance) << "d = " << c.d;
    EXPECT_NEAR(sun.ecliptic.longitude, c.longitude, c.tolerance) << "d = " << c.d;
    EXPECT_EQ(sun.ecliptic.latitude, 0) << "d = " << c.d;
    // The equation of centre is what the longitude holds beyond the mean longitude.
    double centre = sun.ecliptic.longitude - sun_daily_motion * c.d - sun_longitude_at_epoch;
    while (centre < -180) centre += 360;
    // On day 100 the difference is 19.31 - 98.56 - 278.83 = -358.09, because the longitude was
    // reduced and the mean longitude here was not; the added turn gives 1.91.
    EXPECT_NEAR(centre, c.equation_of_centre, 0.01) << "d = " << c.d;
  }
  // With no days to add, the epoch value must come through exactly, still negative and not raised
  // by a turn.
  EXPECT_EQ(sun_position(0).mean_anomaly, -3.762909f);
}

// The terms are filled by position, in the order the test checks them. Reordering the fields of
// LunarTerms would move these numbers to other terms without a compile error.
struct MoonCase {
  float d;
  LunarTerms terms;
  double longitude, latitude, age_angle;
};

// Each expected value is given to about three significant digits: one unit of the third.
double tolerance(double value) {
  // For 75.6 the logarithm's floor is 1, which gives 0.1; for -0.0122 it is -2, which gives
  // 0.0001. The sign has to go first, since a negative number has no real logarithm.
  return std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 2);
}

TEST(MoonPosition, TermsAndPositionAtDays0And100) {
  const MoonCase cases[] = {
      {0,
       {64.9755f, 75.6f, 151.9504f, -0.766f, -0.0122f, -0.0243f, 74.9f, 70.4f, 69.9f, 152},
       69.9, -5.10, 151},
      {100,
       {303, 302, 147, -1.27f, 0.185f, 0.369f, 300, 296, 295, 146},
       296, 2.66, 276},
  };
  for (const MoonCase& c : cases) {
    // One sun serves both calls below, so the terms and the position rest on the same solar
    // values.
    const SunPosition sun = sun_position(c.d);
    const LunarTerms t = lunar_terms(c.d, sun);
    const LunarTerms& e = c.terms;
    EXPECT_NEAR(t.mean_longitude, e.mean_longitude, tolerance(e.mean_longitude)) << c.d;
    EXPECT_NEAR(t.mean_anomaly, e.mean_anomaly, tolerance(e.mean_anomaly)) << c.d;
    EXPECT_NEAR(t.node, e.node, tolerance(e.node)) << c.d;
    EXPECT_NEAR(t.evection, e.evection, tolerance(e.evection)) << c.d;
    EXPECT_NEAR(t.annual_equation, e.annual_equation, tolerance(e.annual_equation)) << c.d;
    EXPECT_NEAR(t.third_correction, e.third_correction, tolerance(e.third_correction)) << c.d;
    EXPECT_NEAR(t.corrected_anomaly, e.corrected_anomaly, tolerance(e.corrected_anomaly)) << c.d;
    EXPECT_NEAR(t.corrected_longitude, e.corrected_longitude, tolerance(e.corrected_longitude))
        << c.d;
    EXPECT_NEAR(t.true_longitude, e.true_longitude, tolerance(e.true_longitude)) << c.d;
    EXPECT_NEAR(t.corrected_node, e.corrected_node, tolerance(e.corrected_node)) << c.d;
    const MoonPosition moon = moon_position(c.d, sun);
    EXPECT_NEAR(moon.ecliptic.longitude, c.longitude, tolerance(c.longitude)) << c.d;
    EXPECT_NEAR(moon.ecliptic.latitude, c.latitude, tolerance(c.latitude)) << c.d;
    // The age angle runs from the sun to the moon: on day 0, 69.9 - 278.7 = -208.8, brought up by
    // a turn to 151.2.
    EXPECT_NEAR(moon.age_angle, c.age_angle, tolerance(c.age_angle)) << c.d;
  }
  // The mean longitude at day 0 is its epoch value itself; the node too.
  const LunarTerms at_epoch = lunar_terms(0, sun_position(0));
  // Equality is stricter than the loop above, where 64.9755 would pass with an error of up to 0.1.
  EXPECT_EQ(at_epoch.mean_longitude, 64.9755f);
  EXPECT_EQ(at_epoch.node, 151.9504f);
}

TEST(MoonPosition, StaysInItsRangesOverTheYearsOfUse) {
  // Steps of 35.89 days from about 1870 to 2116 give some 2500 samples, spread over the phases and
  // the seasons.
  for (float d = -40000; d < 50000; d += 0.37f * 97) {
    const MoonPosition moon = moon_position(d, sun_position(d));
    ASSERT_GT(moon.ecliptic.longitude, 0) << d;
    ASSERT_LE(moon.ecliptic.longitude, 360) << d;
    // A body on a tilted orbit never strays from the ecliptic by more than the tilt, about 5.145
    // degrees for the moon.
    ASSERT_LE(std::fabs(moon.ecliptic.latitude), 5.145396f) << d;
    ASSERT_GT(moon.age_angle, 0) << d;
    ASSERT_LE(moon.age_angle, 360) << d;
  }
}

}  // namespace
