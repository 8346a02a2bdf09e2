#pragma once
// The maths library's sine, cosine, tangent and arctangent over a column of values, for nights
// computed in blocks: glibc's vector maths (libmvec: eight values a call with AVX-512, four with
// AVX2) where the build and the processor have it, the scalar functions one value at a time
// where they do not.
// The vector functions may differ from the scalar ones in the last bit of some values.
#include <cstddef>
#include <optional>

// A function of the column x of n values into result (n values; the two may not overlap).
using ColumnFunction = void (*)(const double* x, double* result, std::size_t n);

// The block's steps of night_lanes.h, eight nights at a time.
using LaneRiseSetTimes = void (*)(std::size_t n, const float* cosine, const double* arctangent,
                                  const float* right_ascension, float* setting, float* rising);
using LaneClockTimes = void (*)(std::size_t n, const float* sidereal_time,
                                const float* greenwich_at_0h, float longitude, float zone_offset,
                                float* clock);

struct ColumnMaths {
  ColumnFunction sin;
  ColumnFunction cos;
  ColumnFunction tan;
  ColumnFunction atan;
  // With the AVX-512 functions, the lanes' rise and set times and clock times; without, none,
  // and a block takes those night by night.
  LaneRiseSetTimes rise_set_times = nullptr;
  LaneClockTimes clock_times = nullptr;
};

// std::sin, std::cos, std::tan and std::atan, value by value.
ColumnMaths scalar_column_maths();
// libmvec's AVX-512 (with the lanes) or AVX2 functions: only when the program is built with libmvec on x86-64
// and the processor has one of them.
std::optional<ColumnMaths> vector_column_maths();
// The vector functions where there are, else the scalar ones.
ColumnMaths fastest_column_maths();
