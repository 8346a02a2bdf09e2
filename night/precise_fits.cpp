#include "night/precise_fits.h"

#include <array>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace {

constexpr double moon_span_days = moon_fit_span;
constexpr int moon_degree = 18;
constexpr double earth_span_days = earth_fit_span;
constexpr int earth_degree = 12;
constexpr int max_terms = moon_degree + 1;
constexpr double earth_moon_mass_ratio = 81.30056;  // DE405, as eraEpv00's ephemeris
// The moon's share of the Earth-moon barycentre's offset from the Earth.
constexpr double moon_share = 1 / (1 + earth_moon_mass_ratio);
constexpr int moon_spans_kept = 4;
constexpr int earth_spans_kept = 2;

// A Chebyshev series of a 3-vector over [start, start + length].
struct VectorSeries {
  int terms = 0;
  double coefficients[3][max_terms] = {};
};

// An instant as the span that holds it (its index from J2000.0) and the series' argument there,
// in [-1, 1).
struct SpanPoint {
  double index;
  double x;
};

SpanPoint span_point(double tt, double length) {
  const double index = std::floor(tt / length);
  return {index, 2 * (tt - index * length) / length - 1};
}

// Clenshaw's sum of the series at x in [-1, 1].
void series_value(const VectorSeries& series, double x, double value[3]) {
  for (int i = 0; i < 3; ++i) {
    double b1 = 0, b2 = 0;
    for (int j = series.terms - 1; j >= 1; --j) {
      const double b = 2 * x * b1 - b2 + series.coefficients[i][j];
      b2 = b1;
      b1 = b;
    }
    value[i] = x * b1 - b2 + series.coefficients[i][0];
  }
}

// The series of values[k] sampled at the terms Chebyshev nodes, node k at
// x = cos(pi (k + 1/2) / terms) (the discrete cosine transform of the samples).
template <typename Sample>
std::array<VectorSeries, 3> fitted_series(int terms, Sample sample_at) {
  std::array<VectorSeries, 3> fits;
  for (VectorSeries& fit : fits) fit.terms = terms;
  for (int k = 0; k < terms; ++k) {
    const double angle = ERFA_DPI * (k + 0.5) / terms;
    double values[3][3];
    sample_at(std::cos(angle), values);
    for (int j = 0; j < terms; ++j) {
      const double weight = (j == 0 ? 1.0 : 2.0) / terms * std::cos(j * angle);
      for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 3; ++i) fits[f].coefficients[i][j] += weight * values[f][i];
    }
  }
  return fits;
}

// One span of a body's fits, found by the index of the span from J2000.0.
struct MoonSpan {
  double index = NAN;
  VectorSeries position, velocity;
};

struct EarthSpan {
  double index = NAN;
  VectorSeries position, velocity, barycentric_velocity;  // of the Earth-moon barycentre
};

MoonSpan moon_span(double index) {
  const double start = index * moon_span_days;
  const auto fits = fitted_series(moon_degree + 1, [&](double x, double values[3][3]) {
    const MoonState moon = direct_moon_state(start + (x + 1) / 2 * moon_span_days);
    for (int i = 0; i < 3; ++i) {
      values[0][i] = moon.position[i];
      values[1][i] = moon.velocity[i];
      values[2][i] = 0;
    }
  });
  return {index, fits[0], fits[1]};
}

EarthSpan earth_span(double index) {
  const double start = index * earth_span_days;
  const auto fits = fitted_series(earth_degree + 1, [&](double x, double values[3][3]) {
    const double tt = start + (x + 1) / 2 * earth_span_days;
    const EarthState earth = direct_earth_state(tt);
    const MoonState moon = direct_moon_state(tt);
    for (int i = 0; i < 3; ++i) {
      values[0][i] = earth.heliocentric_position[i] + moon_share * moon.position[i];
      values[1][i] = earth.heliocentric_velocity[i] + moon_share * moon.velocity[i];
      values[2][i] = earth.barycentric_velocity[i] + moon_share * moon.velocity[i];
    }
  });
  return {index, fits[0], fits[1], fits[2]};
}

// The span of a thread's recent spans that holds the index, fitted when none does (in place
// of the one used longest ago).
template <typename Span, int kept>
const Span& kept_span(double index, Span (*fit)(double)) {
  thread_local std::array<Span, kept> spans;
  thread_local int next = 0;
  for (const Span& span : spans)
    if (span.index == index) return span;
  Span& replaced = spans[next];
  next = (next + 1) % kept;
  replaced = fit(index);
  return replaced;
}

}  // namespace

EarthState direct_earth_state(double tt) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(ERFA_DJ00, tt, heliocentric, barycentric);
  EarthState earth;
  for (int i = 0; i < 3; ++i) {
    earth.heliocentric_position[i] = heliocentric[0][i];
    earth.heliocentric_velocity[i] = heliocentric[1][i];
    earth.barycentric_velocity[i] = barycentric[1][i];
  }
  return earth;
}

MoonState direct_moon_state(double tt) {
  double pv[2][3];
  eraMoon98(ERFA_DJ00, tt, pv);
  MoonState moon;
  for (int i = 0; i < 3; ++i) {
    moon.position[i] = pv[0][i];
    moon.velocity[i] = pv[1][i];
  }
  return moon;
}

MoonState fitted_moon_state(double tt) {
  const SpanPoint at = span_point(tt, moon_span_days);
  const MoonSpan& span = kept_span<MoonSpan, moon_spans_kept>(at.index, moon_span);
  MoonState moon;
  series_value(span.position, at.x, moon.position);
  series_value(span.velocity, at.x, moon.velocity);
  return moon;
}

EarthState fitted_earth_state(double tt) {
  const SpanPoint at = span_point(tt, earth_span_days);
  const EarthSpan& span = kept_span<EarthSpan, earth_spans_kept>(at.index, earth_span);
  EarthState earth;
  series_value(span.position, at.x, earth.heliocentric_position);
  series_value(span.velocity, at.x, earth.heliocentric_velocity);
  series_value(span.barycentric_velocity, at.x, earth.barycentric_velocity);
  const MoonState moon = fitted_moon_state(tt);
  for (int i = 0; i < 3; ++i) {
    earth.heliocentric_position[i] -= moon_share * moon.position[i];
    earth.heliocentric_velocity[i] -= moon_share * moon.velocity[i];
    earth.barycentric_velocity[i] -= moon_share * moon.velocity[i];
  }
  return earth;
}
