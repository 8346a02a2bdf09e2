#include "ephemeris/precise_delta_t.h"

#include <array>
#include <cstddef>

namespace {

// One piece of the fit: from its first year up to the next piece's, the polynomial
// sum of coefficient[i] * u^i with u = (year - origin) / scale.
struct DeltaTPiece {
  double first_year;
  double origin, scale;
  std::array<double, 8> coefficient;
};

// Espenak and Meeus (2006), "Five Millennium Canon of Solar Eclipses: -1999 to +3000",
// NASA TP-2006-214141, section 2.6, in seconds. The 2050 to 2150 piece is the parabola less
// 0.5628 (2150 - year), written out here as one polynomial in u = (year - 1820) / 100.
constexpr std::array<DeltaTPiece, 13> pieces{{
    {-500, 0, 100,
     {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0}},
    {500, 1000, 100,
     {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0}},
    {1600, 1600, 1, {120, -0.9808, -0.01532, 1 / 7129.0, 0, 0, 0, 0}},
    {1700, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0, 0, 0, 0}},
    {1800, 1800, 1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
      0.000000000875}},
    {1860, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0, 0, 0}},
    {1900, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0, 0, 0}},
    {1920, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0, 0, 0}},
    {1941, 1950, 1, {29.07, 0.407, -1 / 233.0, 1 / 2547.0, 0, 0, 0, 0}},
    {1961, 1975, 1, {45.45, 1.067, -1 / 260.0, -1 / 718.0, 0, 0, 0, 0}},
    {1986, 2000, 1,
     {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0, 0}},
    {2005, 2000, 1, {62.92, 0.32217, 0.005589, 0, 0, 0, 0, 0}},
    {2050, 1820, 100, {-20 - 0.5628 * (2150 - 1820), 0.5628 * 100, 32, 0, 0, 0, 0, 0}},
}};
constexpr double canon_last_year = 2150;  // after it, and before the first piece: the parabola

// The long-term parabola, seconds.
double long_term_delta_t(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u;
}

double piece_value(const DeltaTPiece& piece, double year) {
  const double u = (year - piece.origin) / piece.scale;
  double sum = 0;
  for (std::size_t i = piece.coefficient.size(); i-- > 0;) sum = sum * u + piece.coefficient[i];
  return sum;
}

constexpr double julian_date_of_2000 = 2451544.5;  // 2000 January 1, 0 h
constexpr double days_per_year = 365.2425;         // Gregorian

}  // namespace

double delta_t_seconds(double year) {
  if (!(year >= pieces.front().first_year && year < canon_last_year))
    return long_term_delta_t(year);
  std::size_t i = pieces.size() - 1;
  while (year < pieces[i].first_year) --i;
  return piece_value(pieces[i], year);
}

double decimal_year(double julian_date) {
  return 2000 + (julian_date - julian_date_of_2000) / days_per_year;
}
