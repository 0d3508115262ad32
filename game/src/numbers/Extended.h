#pragma once

#include <cstdint>
#include <limits>

// A number in the x87 extended format, computed in integers so that every
// processor gets the same bits: sign, 15-bit exponent (bias 16383) and a
// 64-bit significand whose leading bit is stored, as the x87 stores it.
//
// Every operation gives the exact result rounded once, to nearest with ties to
// even, to 64 significant bits: what the x87 unit does at its default
// precision. Results too small for a normal number lose bits as the x87's
// denormals do; results too large become infinities. Special values follow
// the x87 with every exception masked: signed zeros (x - x is +0), an
// infinity for a non-zero divided by zero, and the x87's one invalid-result
// NaN (negative, quiet, significand 0xC000000000000000) for 0/0, 0 x inf,
// inf - inf and inf / inf. A NaN operand is passed on quieted; of two, the
// x87's choice (see PropagatedNaN).
//
// The only values made are zeros, normals, denormals, infinities and quiet
// NaNs; the x87's unnormal encodings never appear.
// What a truncation to a 32-bit integer gives for NaN and for values outside
// the range: the x87's "integer indefinite".
constexpr std::int32_t IntegerIndefinite = std::numeric_limits<std::int32_t>::min();

struct Extended {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;  // bit 15 the sign, bits 0-14 the biased exponent

  // Exact: every float, double and 32-bit integer is an extended number. A
  // NaN comes in quieted, its payload kept in the significand's top bits.
  static Extended FromFloat(float value);
  static Extended FromDouble(double value);
  static Extended FromInt32(std::int32_t value);

  // Correctly rounded to nearest, ties to even, subnormal results included.
  float ToFloat() const;
  double ToDouble() const;

  // Truncation toward zero; NaN and values outside the 32-bit range give
  // IntegerIndefinite.
  std::int32_t TruncateToInt32() const;
};

Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);
Extended operator*(Extended a, Extended b);
Extended operator/(Extended a, Extended b);

// Comparisons as the x87 makes them: -0 equals +0, and a NaN is unordered, so
// that every comparison with it is false except !=.
bool operator==(Extended a, Extended b);
bool operator!=(Extended a, Extended b);
bool operator<(Extended a, Extended b);
bool operator<=(Extended a, Extended b);
bool operator>(Extended a, Extended b);
bool operator>=(Extended a, Extended b);

// 0.1 as the x87 holds the literal 0.1L: 0x3FFB CCCCCCCCCCCCCCCD, the nearest
// extended number to one tenth.
constexpr Extended ExtendedTenth = {0xCCCCCCCCCCCCCCCDull, 0x3FFB};
