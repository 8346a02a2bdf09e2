#pragma once
// Rounding a value to single precision where a quantity is stored.
#include <cmath>

// Fails with "Overflow": a stored quantity beyond the single range.
[[noreturn]] void fail_single_overflow();

// The value rounded to the nearest single-precision number. A value beyond the single range
// (above about 3.4E+38 in size) or not a number fails with "Overflow".
inline float as_single(double value) {
  const float stored = static_cast<float>(value);
  if (!std::isfinite(stored)) [[unlikely]] fail_single_overflow();
  return stored;
}
