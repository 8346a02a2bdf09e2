#pragma once
// A 3-vector as a Chebyshev series over a span of time, fitted at the span's Chebyshev nodes:
// the fits of the sun's and the moon's states over days and of their places over a night.
//
// chebyshev_fits
//   Given:      start, length (days), terms, sample_at (the 3-vectors at an instant)
//   Returned:   a series of terms terms for each vector, interpolating it at the span's
//               Chebyshev nodes
// chebyshev_value
//   Given:      series, t (days) within the span   Returned: the 3-vector there
//   Notes:      the error of a fit is that of the function's own series cut at its degree;
//               each user states and tests its own
//   Valid:      any span of positive length
//   References: Press, W. et al. 2007, Numerical Recipes, 3rd ed., 5.8 (Chebyshev
//               approximation, Clenshaw's recurrence)
#include <array>
#include <cmath>
#include <numbers>

constexpr int max_chebyshev_terms = 19;

struct ChebyshevSeries {
  double start = 0;   // the span's first instant, days
  double length = 1;  // days
  int terms = 0;      // degree + 1, at most max_chebyshev_terms
  double coefficients[3][max_chebyshev_terms] = {};
};

// The series' argument of an instant, in [-1, 1] within the span.
inline double chebyshev_argument(const ChebyshevSeries& series, double t) {
  return 2 * (t - series.start) / series.length - 1;
}

// Clenshaw's sum of the series at the instant t.
void chebyshev_value(const ChebyshevSeries& series, double t, double value[3]);

// count series of terms terms over [start, start + length], from count 3-vectors sampled at
// each node: sample_at(t, values) fills values[f][i], component i of the f-th vector at t. The
// node k of terms is at x = cos(pi (k + 1/2) / terms); the coefficients are the samples'
// discrete cosine transform.
template <std::size_t count, typename Sample>
std::array<ChebyshevSeries, count> chebyshev_fits(double start, double length, int terms,
                                                  Sample sample_at) {
  std::array<ChebyshevSeries, count> fits;
  for (ChebyshevSeries& fit : fits) {
    fit.start = start;
    fit.length = length;
    fit.terms = terms;
  }
  for (int k = 0; k < terms; ++k) {
    const double angle = std::numbers::pi * (k + 0.5) / terms;
    const double x = std::cos(angle);
    double values[count][3];
    sample_at(start + (x + 1) / 2 * length, values);
    // T(j) at the node is cos(j angle), by the recurrence T(j + 1) = 2 x T(j) - T(j - 1).
    double t_before = 1, t = 1;  // T(j - 1) and T(j), from j = 0
    for (int j = 0; j < terms; ++j) {
      const double weight = (j == 0 ? 1.0 : 2.0) / terms * t;
      for (std::size_t f = 0; f < count; ++f)
        for (int i = 0; i < 3; ++i) fits[f].coefficients[i][j] += weight * values[f][i];
      const double t_next = j == 0 ? x : 2 * x * t - t_before;
      t_before = t;
      t = t_next;
    }
  }
  return fits;
}
