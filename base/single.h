#pragma once
// Rounding a value to single precision where a quantity is stored.

// The value rounded to the nearest single-precision number. A value beyond the single range
// (above about 3.4E+38 in size) or not a number fails with "Overflow".
float as_single(double value);
