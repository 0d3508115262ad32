#pragma once

#include <cstdint>

// The one place where a result is rounded: an exact value, given as a
// magnitude and a power of two, to the nearest number of a binary format,
// ties to even. Extended results, and conversions to float and double, all
// round here.

namespace extended_detail {

using Magnitude = unsigned __int128;

// A binary format: significant bits (leading bit included) and the exponent
// range of its normal numbers; the bias is the largest exponent.
struct BinaryFormat {
  int precision;
  int minExponent;
  int maxExponent;
};
constexpr BinaryFormat ExtendedFormat = {64, -16382, 16383};
constexpr BinaryFormat DoubleFormat = {53, -1022, 1023};
constexpr BinaryFormat FloatFormat = {24, -126, 127};

// The width of the stored exponent field: enough for the all-ones exponent of
// the infinities, twice the bias plus one.
constexpr int ExponentBits(BinaryFormat format) {
  int bits = 0;
  for (int all = 2 * format.maxExponent + 1; all != 0; all >>= 1)
    ++bits;
  return bits;
}

// A number of a format as stored: biased exponent (0 for zeros and
// subnormals, all ones for infinities) and the significand with its leading
// bit, which is set exactly for normal numbers (an infinity has it alone).
struct Encoded {
  bool negative;
  std::uint32_t biasedExponent;
  std::uint64_t significand;
};

// The value (-1)^negative x magnitude x 2^exponent, rounded to `format`. A
// caller whose value is not exact folds the lost bits into bit 0 of the
// magnitude (a sticky bit), which must then lie at least two bits below the
// last bit kept.
Encoded RoundToFormat(bool negative, Magnitude magnitude, int exponent, BinaryFormat format);

}  // namespace extended_detail
