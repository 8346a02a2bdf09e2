#include "base/single.h"

#include <cmath>

#include "base/failure.h"

float as_single(double value) {
  const float stored = static_cast<float>(value);
  if (!std::isfinite(stored)) fail("Overflow", "computing the night's sun and moon");
  return stored;
}
