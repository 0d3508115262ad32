#pragma once

#include <cstdint>

#include "numbers/Extended.h"

// The x87 unit's own answers for every operation of the extended type, from
// the compiler's `long double`, which is the x87 format on x86-64 Linux. The
// only code that depends on that processor; it is built on x86-64 alone.

Extended X87FromFloat(float value);
Extended X87FromDouble(double value);
Extended X87FromInt32(std::int32_t value);

Extended X87Add(Extended a, Extended b);
Extended X87Subtract(Extended a, Extended b);
Extended X87Multiply(Extended a, Extended b);
Extended X87Divide(Extended a, Extended b);

float X87ToFloat(Extended value);
double X87ToDouble(Extended value);
// The x87's truncating store (fisttp), which gives the integer indefinite for
// NaN and out-of-range values.
std::int32_t X87TruncateToInt32(Extended value);

// The six comparisons ==, !=, <, <=, >, >= as bits 0 to 5.
unsigned X87Comparisons(Extended a, Extended b);
