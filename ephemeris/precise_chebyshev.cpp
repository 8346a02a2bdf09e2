/*
 * Sums a 3-vector's three Chebyshev series at one shared argument, from the highest term down.
 */
#include "ephemeris/precise_chebyshev.h"

void chebyshev_value(const ChebyshevSeries& series, double t, double value[3]) {
  const double x = chebyshev_argument(series, t);
  for (int i = 0; i < 3; ++i) {
    double b1 = 0, b2 = 0;
    for (int j = series.terms - 1; j >= 1; --j) {
      const double b = 2 * x * b1 - b2 + series.coefficients[i][j];
      b2 = b1;
      b1 = b;
    }
    // The last step takes x, not 2x; with one term the loop is skipped and coefficient 0 remains.
    value[i] = x * b1 - b2 + series.coefficients[i][0];
  }
}
