#pragma once
// Rounding to the nearest value with halves to the even neighbour (banker's rounding), which is
// what "round" means for numbers in this program: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
#include <cmath>
#include <cstdint>

namespace base {

// The nearest whole number, halves to even.
double RoundHalfEven(double value);
// The nearest multiple of 10^-digits (digits 0 .. 15), halves to even: computed as
// RoundHalfEven(value * 10^digits) / 10^digits with the product rounded to a double first,
// so 2.675 gives 2.68 (its product is 267.5) and 1.125 gives 1.12.
double RoundHalfEven(double value, int digits);
// RoundHalfEven as an int; values beyond the int range saturate and NaN gives 0.
int RoundToInt(double value);

}  // namespace base
