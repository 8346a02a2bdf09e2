#include "ephemeris/precise_fits.h"

#include <array>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/precise_chebyshev.h"

namespace {

constexpr double moon_span_days = moon_fit_span;
constexpr int moon_degree = 18;
constexpr double earth_span_days = earth_fit_span;
constexpr int earth_degree = 12;
constexpr double earth_moon_mass_ratio = 81.30056;  // DE405, as eraEpv00's ephemeris
// The moon's share of the Earth-moon barycentre's offset from the Earth.
constexpr double moon_share = 1 / (1 + earth_moon_mass_ratio);
constexpr int moon_spans_kept = 4;
constexpr int earth_spans_kept = 2;
constexpr double earth_series_years = 100;  // Julian years either side of J2000.0 (eraEpv00)

// The span that holds an instant, by its index from J2000.0.
double span_index(double tt, double length) { return std::floor(tt / length); }

// One span of a body's fits, found by the index of the span from J2000.0.
struct MoonSpan {
  double index = NAN;
  ChebyshevSeries position, velocity;
};

struct EarthSpan {
  double index = NAN;
  ChebyshevSeries position, velocity, barycentric_velocity;  // of the Earth-moon barycentre
};

MoonSpan moon_span(double index) {
  const auto fits = chebyshev_fits<2>(index * moon_span_days, moon_span_days, moon_degree + 1,
                                      [](double tt, double values[2][3]) {
    const MoonState moon = direct_moon_state(tt);
    for (int i = 0; i < 3; ++i) {
      values[0][i] = moon.position[i];
      values[1][i] = moon.velocity[i];
    }
  });
  return {index, fits[0], fits[1]};
}

EarthSpan earth_span(double index) {
  const auto fits = chebyshev_fits<3>(index * earth_span_days, earth_span_days, earth_degree + 1,
                                      [](double tt, double values[3][3]) {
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
  EarthState earth;
  // eraEpv00 gives 1, a warning, for an instant outside 1900 to 2100, and its state still.
  earth.within_series_years = eraEpv00(ERFA_DJ00, tt, heliocentric, barycentric) == 0;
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
  const MoonSpan& span =
      kept_span<MoonSpan, moon_spans_kept>(span_index(tt, moon_span_days), moon_span);
  MoonState moon;
  chebyshev_value(span.position, tt, moon.position);
  chebyshev_value(span.velocity, tt, moon.velocity);
  return moon;
}

EarthState fitted_earth_state(double tt) {
  const EarthSpan& span =
      kept_span<EarthSpan, earth_spans_kept>(span_index(tt, earth_span_days), earth_span);
  EarthState earth;
  earth.within_series_years = std::fabs(tt / ERFA_DJY) <= earth_series_years;
  chebyshev_value(span.position, tt, earth.heliocentric_position);
  chebyshev_value(span.velocity, tt, earth.heliocentric_velocity);
  chebyshev_value(span.barycentric_velocity, tt, earth.barycentric_velocity);
  const MoonState moon = fitted_moon_state(tt);
  for (int i = 0; i < 3; ++i) {
    earth.heliocentric_position[i] -= moon_share * moon.position[i];
    earth.heliocentric_velocity[i] -= moon_share * moon.velocity[i];
    earth.barycentric_velocity[i] -= moon_share * moon.velocity[i];
  }
  return earth;
}
