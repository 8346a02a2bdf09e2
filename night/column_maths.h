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

struct NightLanes;  // night_lanes.h

struct ColumnMaths {
  ColumnFunction sin;
  ColumnFunction cos;
  ColumnFunction tan;
  ColumnFunction atan;
  // With the AVX-512 functions, the block's steps that go eight nights an instruction; without,
  // none, and a block takes those steps night by night.
  const NightLanes* lanes = nullptr;
};

// std::sin, std::cos, std::tan and std::atan, value by value.
ColumnMaths scalar_column_maths();
// libmvec's AVX-512 functions (with the lanes, in a build by GCC) or AVX2 functions: only when
// the program is built with libmvec on x86-64 and the processor has one of them.
std::optional<ColumnMaths> vector_column_maths();
// The vector functions where there are, else the scalar ones.
ColumnMaths fastest_column_maths();
