#pragma once

#include <cstdint>

#include "numbers/Extended.h"

// Float to integer as the game's arithmetic does it: truncation toward zero.
// NaN and values out of the 32-bit range give the x87's answer, as the
// extended type's truncation does, rather than the undefined behaviour of a
// plain cast.
constexpr std::int32_t TruncateToInt32(float value) {
  constexpr float Lowest = -2147483648.0f;        // -2^31, still in range
  constexpr float FirstTooLarge = 2147483648.0f;  // 2^31
  if (!(value >= Lowest && value < FirstTooLarge)) return IntegerIndefinite;
  return static_cast<std::int32_t>(value);
}

// The low 16 bits, read as a signed number: what a 16-bit field keeps.
constexpr std::int16_t LowBits16(std::int32_t value) {
  return static_cast<std::int16_t>(value);
}

// Additions on the 16-bit fields wrap as 16-bit additions do.
constexpr std::int16_t Add16(std::int16_t a, std::int16_t b) {
  return static_cast<std::int16_t>(a + b);
}
