// The fitted states of the Earth and the moon against ERFA's series called directly, at the
// ends and the middles of spans from 1900 to 2100: each within the bound the fits state.
#include "ephemeris/precise_fits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The largest difference of the three components, in the vectors' unit.
double largest_difference(const double a[3], const double b[3]) {
  double largest = 0;
  for (int i = 0; i < 3; ++i) largest = std::fmax(largest, std::fabs(a[i] - b[i]));
  return largest;
}

// An instant of a span, as the span's index from J2000.0 and where in it.
struct Instant {
  const char* what;
  double span;      // index of the span, from J2000.0
  double fraction;  // of the span: 0 its start, 0.5 its middle, just below 1 its end
};

constexpr double span_end = 1 - 1e-9;

const Instant instants[] = {
    {"1900, a span's start", -2283, 0},      {"1900, its middle", -2283, 0.5},
    {"1900, its end", -2283, span_end},      {"J2000.0, a span's start", 0, 0},
    {"just before J2000.0", -1, span_end},   {"2000, a middle", 0, 0.5},
    {"2026, a span's start", 593, 0},        {"2026, its middle", 593, 0.5},
    {"2026, its end", 593, span_end},        {"2099, a middle", 2260, 0.5},
    {"2099, an end", 2260, span_end},
};

TEST(PreciseFits, TheEarthWithinItsBoundAtSpansEndsAndMiddles) {
  for (const Instant& at : instants) {
    // The Earth's spans are 8 of the moon's: the same calendar region, its own span edges.
    const double tt = (std::floor(at.span / 8) + at.fraction) * earth_fit_span;
    const EarthState fitted = fitted_earth_state(tt);
    const EarthState direct = direct_earth_state(tt);
    EXPECT_LT(largest_difference(fitted.heliocentric_position, direct.heliocentric_position),
              earth_position_bound)
        << at.what;
    EXPECT_LT(largest_difference(fitted.heliocentric_velocity, direct.heliocentric_velocity),
              earth_velocity_bound)
        << at.what;
    EXPECT_LT(largest_difference(fitted.barycentric_velocity, direct.barycentric_velocity),
              earth_velocity_bound)
        << at.what;
  }
}

TEST(PreciseFits, TheMoonWithinItsBoundAtSpansEndsAndMiddles) {
  for (const Instant& at : instants) {
    const double tt = (at.span + at.fraction) * moon_fit_span;
    const MoonState fitted = fitted_moon_state(tt);
    const MoonState direct = direct_moon_state(tt);
    EXPECT_LT(largest_difference(fitted.position, direct.position), moon_position_bound)
        << at.what;
    EXPECT_LT(largest_difference(fitted.velocity, direct.velocity), moon_velocity_bound)
        << at.what;
  }
}

TEST(PreciseFits, EverySixHoursOfAYearWithinTheBounds) {
  // Between the nodes too: 2026, every 6 hours, across the spans' edges.
  const double first = 26 * 365.25;
  for (double tt = first; tt < first + 365.25; tt += 0.25) {
    const EarthState earth = fitted_earth_state(tt), earth_direct = direct_earth_state(tt);
    const MoonState moon = fitted_moon_state(tt), moon_direct = direct_moon_state(tt);
    ASSERT_LT(largest_difference(earth.heliocentric_position, earth_direct.heliocentric_position),
              earth_position_bound)
        << tt;
    ASSERT_LT(largest_difference(moon.position, moon_direct.position), moon_position_bound) << tt;
  }
}

TEST(PreciseFits, TheEarthSaysWhetherItLiesInTheSeriesYearsAsADirectCallDoes) {
  // eraEpv00's status is 0 within 100 Julian years of J2000.0 (1900 to 2100) and 1 beyond: the
  // fitted state carries the status a direct call at the same instant gives, up to its edges.
  const double edge = 36525;  // days: 100 Julian years
  const double instants[] = {-edge - 30, -edge - 1e-6, -edge, -edge + 1e-6, 0,
                             edge - 1e-6, edge,        edge + 1e-6, edge + 30};
  for (double tt : instants)
    EXPECT_EQ(fitted_earth_state(tt).within_series_years,
              direct_earth_state(tt).within_series_years)
        << tt;
  EXPECT_TRUE(fitted_earth_state(edge).within_series_years);
  EXPECT_FALSE(fitted_earth_state(edge + 30).within_series_years);
}

}  // namespace
