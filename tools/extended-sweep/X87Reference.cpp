/*
 * Produces reference results by running each operation on the compiler's long double and copying
 * bits between it and Extended. Native and Ours move the ten-byte register image in and out.
 * Conversions rely on the language's promotion to long double, arithmetic on the long double
 * operators, and truncation on an inline fisttp.
 */
#include "X87Reference.h"

#include <cstring>
#include <limits>

// Stops the build wherever long double has a different format, since the byte copies below would
// then mean nothing.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the reference needs long double to be the x87 extended format");

namespace {

// The first ten bytes of a long double are the x87 register image: the
// significand, then sign and exponent, as in Extended.
long double Native(Extended value) {
  // Starting from zero keeps the bytes past the tenth defined.
  long double native = 0.0L;
  std::memcpy(&native, &value.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&native) + 8, &value.signExponent, 2);
  return native;
}

Extended Ours(long double native) {
  Extended value;
  std::memcpy(&value.significand, &native, 8);
  std::memcpy(&value.signExponent, reinterpret_cast<const char*>(&native) + 8, 2);
  return value;
}

}  // namespace

Extended X87FromFloat(float value) {
  // float, double and int32 all convert to long double exactly, so only the bit layout of the
  // result is under test.
  return Ours(value);
}
Extended X87FromDouble(double value) {
  return Ours(value);
}
Extended X87FromInt32(std::int32_t value) {
  return Ours(value);
}

Extended X87Add(Extended a, Extended b) {
  return Ours(Native(a) + Native(b));
}
Extended X87Subtract(Extended a, Extended b) {
  return Ours(Native(a) - Native(b));
}
Extended X87Multiply(Extended a, Extended b) {
  return Ours(Native(a) * Native(b));
}
Extended X87Divide(Extended a, Extended b) {
  return Ours(Native(a) / Native(b));
}

float X87ToFloat(Extended value) {
  return static_cast<float>(Native(value));
}
double X87ToDouble(Extended value) {
  return static_cast<double>(Native(value));
}

std::int32_t X87TruncateToInt32(Extended value) {
  std::int32_t result = 0;
  // The "t" constraint loads the value into st(0). fisttpl stores it as a 32-bit integer truncated
  // toward zero and pops the stack, which the "st" clobber reports to the compiler.
  asm("fisttpl %0" : "=m"(result) : "t"(Native(value)) : "st");
  return result;
}

unsigned X87Comparisons(Extended a, Extended b) {
  const long double x = Native(a);
  const long double y = Native(b);
  // The built-in long double comparisons follow IEEE rules, so with a NaN operand only != is true,
  // giving 2.
  return (x == y ? 1u : 0u) | (x != y ? 2u : 0u) | (x < y ? 4u : 0u) | (x <= y ? 8u : 0u) |
         (x > y ? 16u : 0u) | (x >= y ? 32u : 0u);
}
