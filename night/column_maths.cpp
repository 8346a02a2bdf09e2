#include "night/column_maths.h"

#include <cmath>

#if KESTAVO_LIBMVEC
#include <immintrin.h>

#include "night/night_lanes.h"

// glibc's vector maths: the AVX2 variants of four doubles and the AVX-512 variants of eight (the
// x86-64 vector function ABI names).
extern "C" {
__m256d _ZGVdN4v_sin(__m256d x);
__m256d _ZGVdN4v_cos(__m256d x);
__m256d _ZGVdN4v_tan(__m256d x);
__m256d _ZGVdN4v_atan(__m256d x);
__m512d _ZGVeN8v_sin(__m512d x);
__m512d _ZGVeN8v_cos(__m512d x);
__m512d _ZGVeN8v_tan(__m512d x);
__m512d _ZGVeN8v_atan(__m512d x);
}
#endif

namespace {

template <double (*function)(double)>
void each_value(const double* x, double* result, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) result[i] = function(x[i]);
}

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }
double arctangent(double x) { return std::atan(x); }

#if KESTAVO_LIBMVEC
constexpr std::size_t avx2_width = 4;     // doubles in an AVX2 register
constexpr std::size_t avx512_width = 8;   // doubles in an AVX-512 register

// Four values a call; the last one to three values in a call of their own, padded with zeros.
template <__m256d (*function)(__m256d)>
__attribute__((target("avx2"))) void each_four_values(const double* x, double* result,
                                                      std::size_t n) {
  std::size_t i = 0;
  for (; i + avx2_width <= n; i += avx2_width)
    _mm256_storeu_pd(result + i, function(_mm256_loadu_pd(x + i)));
  if (i == n) return;
  double rest[avx2_width] = {};
  for (std::size_t j = i; j < n; ++j) rest[j - i] = x[j];
  _mm256_storeu_pd(rest, function(_mm256_loadu_pd(rest)));
  for (std::size_t j = i; j < n; ++j) result[j] = rest[j - i];
}
// Eight values a call, the last few padded likewise.
template <__m512d (*function)(__m512d)>
__attribute__((target("avx512f"))) void each_eight_values(const double* x, double* result,
                                                         std::size_t n) {
  std::size_t i = 0;
  for (; i + avx512_width <= n; i += avx512_width)
    _mm512_storeu_pd(result + i, function(_mm512_loadu_pd(x + i)));
  if (i == n) return;
  double rest[avx512_width] = {};
  for (std::size_t j = i; j < n; ++j) rest[j - i] = x[j];
  _mm512_storeu_pd(rest, function(_mm512_loadu_pd(rest)));
  for (std::size_t j = i; j < n; ++j) result[j] = rest[j - i];
}
#endif

}  // namespace

ColumnMaths scalar_column_maths() {
  return {each_value<sine>, each_value<cosine>, each_value<tangent>, each_value<arctangent>};
}

std::optional<ColumnMaths> vector_column_maths() {
#if KESTAVO_LIBMVEC
  if (__builtin_cpu_supports("avx512f")) {
    ColumnMaths maths{each_eight_values<_ZGVeN8v_sin>, each_eight_values<_ZGVeN8v_cos>,
                      each_eight_values<_ZGVeN8v_tan>, each_eight_values<_ZGVeN8v_atan>};
#if KESTAVO_NIGHT_LANES
    maths.lanes = &avx512_lanes;
#endif
    return maths;
  }
  if (__builtin_cpu_supports("avx2"))
    return ColumnMaths{each_four_values<_ZGVdN4v_sin>, each_four_values<_ZGVdN4v_cos>,
                       each_four_values<_ZGVdN4v_tan>, each_four_values<_ZGVdN4v_atan>};
#endif
  return std::nullopt;
}

ColumnMaths fastest_column_maths() {
  static const ColumnMaths fastest = vector_column_maths().value_or(scalar_column_maths());
  return fastest;
}
