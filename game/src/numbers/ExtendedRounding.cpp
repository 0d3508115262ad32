#include "numbers/ExtendedRounding.h"

#include <algorithm>

namespace extended_detail {
namespace {

int TopBit(Magnitude m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return 127 - __builtin_clzll(high);
  return 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
}

// m >> shift rounded to nearest, ties to even, for any shift > 0.
Magnitude ShiftRightRounded(Magnitude m, int shift) {
  if (shift > 128) return 0;  // below half of the last bit kept
  const Magnitude kept = shift == 128 ? 0 : m >> shift;
  const Magnitude dropped = shift == 128 ? m : m - (kept << shift);
  const Magnitude half = Magnitude{1} << (shift - 1);
  const bool roundUp = dropped > half || (dropped == half && (kept & 1) != 0);
  return kept + (roundUp ? 1 : 0);
}

}  // namespace

Encoded RoundToFormat(bool negative, Magnitude magnitude, int exponent, BinaryFormat format) {
  if (magnitude == 0) return {negative, 0, 0};
  const int p = format.precision;
  // The weight of the last bit kept: p - 1 below the leading bit, but never
  // finer than the subnormals' step, which is where gradual underflow drops bits.
  const int leading = TopBit(magnitude) + exponent;
  int lastBit = std::max(leading, format.minExponent) - (p - 1);
  const int shift = lastBit - exponent;
  Magnitude kept = shift <= 0 ? magnitude << -shift : ShiftRightRounded(magnitude, shift);
  // Rounding up may carry into a new binade: 1.11..1 becomes 10.00..0.
  if ((kept >> p) != 0) {
    kept >>= 1;
    ++lastBit;
  }
  if (kept == 0) return {negative, 0, 0};
  const bool normal = (kept >> (p - 1)) != 0;
  if (!normal) return {negative, 0, static_cast<std::uint64_t>(kept)};
  const int valueExponent = lastBit + p - 1;
  const auto infinityExponent = static_cast<std::uint32_t>(2 * format.maxExponent + 1);
  if (valueExponent > format.maxExponent) {
    return {negative, infinityExponent, std::uint64_t{1} << (p - 1)};
  }
  return {negative, static_cast<std::uint32_t>(valueExponent + format.maxExponent),
          static_cast<std::uint64_t>(kept)};
}

}  // namespace extended_detail
