#include "numbers/Extended.h"

#include <cstring>
#include <limits>
#include <utility>

#include "numbers/ExtendedRounding.h"

using extended_detail::BinaryFormat;
using extended_detail::DoubleFormat;
using extended_detail::Encoded;
using extended_detail::ExtendedFormat;
using extended_detail::FloatFormat;
using extended_detail::Magnitude;
using extended_detail::RoundToFormat;

namespace {

constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint16_t ExponentMask = 0x7FFF;
constexpr std::uint64_t LeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
constexpr int ExtendedBias = 16383;

// The invalid-operation result of the x87: a negative quiet NaN with no payload.
constexpr Extended InvalidNaN = {LeadingBit | QuietBit, SignBit | ExponentMask};

// The bits of a float or double and back. A copy, not std::bit_cast, which
// the WebAssembly toolchain's library does not have yet.
template <typename To, typename From>
To SameBits(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

enum class Kind { zero, finite, infinity, nan };

// An extended number taken apart. A finite non-zero value is
// significand x 2^exponent with the significand's bit 63 set (denormals are
// normalised here, so the arithmetic sees one shape).
struct Unpacked {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended x) {
  const bool negative = (x.signExponent & SignBit) != 0;
  const int field = x.signExponent & ExponentMask;
  if (field == ExponentMask) {
    const bool infinity = (x.significand << 1) == 0;
    return {infinity ? Kind::infinity : Kind::nan, negative, 0, x.significand};
  }
  if (x.significand == 0) return {Kind::zero, negative, 0, 0};
  // A denormal has the exponent of the smallest normal, without the leading bit.
  const int unbiased = (field == 0 ? 1 : field) - ExtendedBias;
  const int spare = __builtin_clzll(x.significand);
  return {Kind::finite, negative, unbiased - 63 - spare, x.significand << spare};
}

Extended Pack(const Encoded& e) {
  const auto sign = static_cast<std::uint16_t>(e.negative ? SignBit : 0);
  return {e.significand, static_cast<std::uint16_t>(sign | e.biasedExponent)};
}

Extended Rounded(bool negative, Magnitude magnitude, int exponent) {
  return Pack(RoundToFormat(negative, magnitude, exponent, ExtendedFormat));
}

Extended Zero(bool negative) {
  return {0, static_cast<std::uint16_t>(negative ? SignBit : 0)};
}

Extended Infinity(bool negative) {
  return {LeadingBit, static_cast<std::uint16_t>((negative ? SignBit : 0) | ExponentMask)};
}

Extended Quieted(Extended x) {
  return {x.significand | QuietBit, x.signExponent};
}

// A NaN among the operands is the result. Of two, the x87 takes a quiet one
// before a signalling one, then the larger significand, then the positive
// one, so the choice does not depend on the order of the operands.
Extended PropagatedNaN(Extended a, const Unpacked& ua, Extended b, const Unpacked& ub) {
  if (ua.kind != Kind::nan) return Quieted(b);
  if (ub.kind != Kind::nan) return Quieted(a);
  const bool aQuiet = (a.significand & QuietBit) != 0;
  const bool bQuiet = (b.significand & QuietBit) != 0;
  if (aQuiet != bQuiet) return Quieted(aQuiet ? a : b);
  if (a.significand != b.significand) return Quieted(a.significand > b.significand ? a : b);
  return Quieted((a.signExponent & SignBit) == 0 ? a : b);
}

bool EitherNaN(const Unpacked& a, const Unpacked& b) {
  return a.kind == Kind::nan || b.kind == Kind::nan;
}

// -1, 0 or 1 as |a| is below, equal to or above |b|, for finite non-zero values.
int CompareMagnitudes(const Unpacked& a, const Unpacked& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  if (a.significand != b.significand) return a.significand < b.significand ? -1 : 1;
  return 0;
}

// Both finite and non-zero. The larger operand is put 63 bits up in 128, the
// smaller aligned below it; bits shifted out of the smaller are kept as a
// sticky bit 0. With 63 guard bits an exact cancellation (exponents within
// one) loses nothing, and otherwise the sum keeps its top bit at 125 or
// higher, far above the sticky bit.
Extended AddFinite(Unpacked a, Unpacked b) {
  if (CompareMagnitudes(a, b) < 0) std::swap(a, b);
  const int distance = a.exponent - b.exponent;
  const Magnitude large = Magnitude{a.significand} << 63;
  Magnitude small = Magnitude{b.significand} << 63;
  if (distance >= 127) {
    small = 1;
  } else if (distance > 0) {
    const bool lost = (small & ((Magnitude{1} << distance) - 1)) != 0;
    small = (small >> distance) | (lost ? 1 : 0);
  }
  const int exponent = a.exponent - 63;
  if (a.negative == b.negative) return Rounded(a.negative, large + small, exponent);
  const Magnitude difference = large - small;
  // An exact cancellation gives +0 when rounding to nearest.
  if (difference == 0) return Zero(false);
  return Rounded(a.negative, difference, exponent);
}

Extended Add(Extended a, Extended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (EitherNaN(ua, ub)) return PropagatedNaN(a, ua, b, ub);
  if (ua.kind == Kind::infinity || ub.kind == Kind::infinity) {
    const bool opposite =
        ua.kind == Kind::infinity && ub.kind == Kind::infinity && ua.negative != ub.negative;
    if (opposite) return InvalidNaN;
    return ua.kind == Kind::infinity ? a : b;
  }
  if (ua.kind == Kind::zero && ub.kind == Kind::zero) return Zero(ua.negative && ub.negative);
  if (ua.kind == Kind::zero) return b;
  if (ub.kind == Kind::zero) return a;
  return AddFinite(ua, ub);
}

Extended Negated(Extended x) {
  return {x.significand, static_cast<std::uint16_t>(x.signExponent ^ SignBit)};
}

enum class Order { less, equal, greater, unordered };

Order Compare(Extended a, Extended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (EitherNaN(ua, ub)) return Order::unordered;
  if (ua.kind == Kind::zero && ub.kind == Kind::zero) return Order::equal;
  if (ua.negative != ub.negative) return ua.negative ? Order::less : Order::greater;
  // Same sign: order the magnitudes, zeros lowest and infinities highest.
  auto rank = [](const Unpacked& u) {
    return u.kind == Kind::zero ? 0 : u.kind == Kind::finite ? 1 : 2;
  };
  int magnitudeOrder = rank(ua) - rank(ub);
  if (magnitudeOrder == 0 && ua.kind == Kind::finite) magnitudeOrder = CompareMagnitudes(ua, ub);
  if (magnitudeOrder == 0) return Order::equal;
  const bool aSmaller = (magnitudeOrder < 0) != ua.negative;
  return aSmaller ? Order::less : Order::greater;
}

// A float or double, exact: the stored fraction with its leading bit below
// it, or a NaN whose payload moves to the top of the extended significand.
Extended FromBinary(std::uint64_t bits, BinaryFormat format) {
  const int fractionBits = format.precision - 1;
  const int exponentBits = extended_detail::ExponentBits(format);
  const bool negative = ((bits >> (fractionBits + exponentBits)) & 1) != 0;
  const auto field = static_cast<int>((bits >> fractionBits) & ((1u << exponentBits) - 1));
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
  if (field == 2 * format.maxExponent + 1) {
    if (fraction == 0) return Infinity(negative);
    const std::uint64_t payload = fraction << (63 - fractionBits);
    const auto sign = static_cast<std::uint16_t>(negative ? SignBit : 0);
    return {LeadingBit | QuietBit | payload, static_cast<std::uint16_t>(sign | ExponentMask)};
  }
  const std::uint64_t significand =
      field == 0 ? fraction : fraction | (std::uint64_t{1} << fractionBits);
  const int exponent = (field == 0 ? 1 : field) - format.maxExponent - fractionBits;
  return Rounded(negative, significand, exponent);
}

// To float or double: rounded once from the full 64 bits. A NaN keeps the
// top of its payload (the quiet bit included), as the x87 stores it.
std::uint64_t ToBinary(Extended x, BinaryFormat format) {
  const int fractionBits = format.precision - 1;
  const int signShift = fractionBits + extended_detail::ExponentBits(format);
  const Unpacked u = Unpack(x);
  const std::uint64_t sign = std::uint64_t{u.negative ? 1u : 0u} << signShift;
  const auto infinityField = static_cast<std::uint64_t>(2 * format.maxExponent + 1);
  if (u.kind == Kind::nan) {
    const std::uint64_t payload = (u.significand & ~LeadingBit) >> (63 - fractionBits);
    return sign | (infinityField << fractionBits) | payload;
  }
  if (u.kind == Kind::infinity) return sign | (infinityField << fractionBits);
  if (u.kind == Kind::zero) return sign;
  const Encoded e = RoundToFormat(u.negative, u.significand, u.exponent, format);
  const std::uint64_t fraction = e.significand & ((std::uint64_t{1} << fractionBits) - 1);
  return sign | (std::uint64_t{e.biasedExponent} << fractionBits) | fraction;
}

}  // namespace

Extended Extended::FromFloat(float value) {
  return FromBinary(SameBits<std::uint32_t>(value), FloatFormat);
}

Extended Extended::FromDouble(double value) {
  return FromBinary(SameBits<std::uint64_t>(value), DoubleFormat);
}

Extended Extended::FromInt32(std::int32_t value) {
  const bool negative = value < 0;
  // Widened before negating, so that INT32_MIN has a magnitude too.
  const std::int64_t wide = value;
  return Rounded(negative, static_cast<std::uint64_t>(negative ? -wide : wide), 0);
}

float Extended::ToFloat() const {
  return SameBits<float>(static_cast<std::uint32_t>(ToBinary(*this, FloatFormat)));
}

double Extended::ToDouble() const {
  return SameBits<double>(ToBinary(*this, DoubleFormat));
}

std::int32_t Extended::TruncateToInt32() const {
  const Unpacked u = Unpack(*this);
  if (u.kind == Kind::zero) return 0;
  if (u.kind != Kind::finite || u.exponent >= 0) return IntegerIndefinite;  // |value| >= 2^63
  if (u.exponent <= -64) return 0;                                          // |value| < 1
  const std::uint64_t whole = u.significand >> -u.exponent;
  const std::uint64_t limit = u.negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (whole > limit) return IntegerIndefinite;
  const auto wide = static_cast<std::int64_t>(whole);
  return static_cast<std::int32_t>(u.negative ? -wide : wide);
}

Extended operator+(Extended a, Extended b) {
  return Add(a, b);
}

// Subtraction is addition of the negated operand: the sign of a NaN does not
// matter for which one is passed on, and the x87 flips a NaN's sign for
// neither operand, so a NaN in b is passed on as it came in.
Extended operator-(Extended a, Extended b) {
  if ((b.signExponent & ExponentMask) == ExponentMask && (b.significand << 1) != 0) {
    return Add(a, b);
  }
  return Add(a, Negated(b));
}

Extended operator*(Extended a, Extended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (EitherNaN(ua, ub)) return PropagatedNaN(a, ua, b, ub);
  const bool negative = ua.negative != ub.negative;
  const bool zero = ua.kind == Kind::zero || ub.kind == Kind::zero;
  const bool infinite = ua.kind == Kind::infinity || ub.kind == Kind::infinity;
  if (zero && infinite) return InvalidNaN;
  if (infinite) return Infinity(negative);
  if (zero) return Zero(negative);
  // The product of two 64-bit significands is exact in 128 bits.
  return Rounded(negative, Magnitude{ua.significand} * ub.significand, ua.exponent + ub.exponent);
}

Extended operator/(Extended a, Extended b) {
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  if (EitherNaN(ua, ub)) return PropagatedNaN(a, ua, b, ub);
  const bool negative = ua.negative != ub.negative;
  const bool aInfinite = ua.kind == Kind::infinity;
  const bool bInfinite = ub.kind == Kind::infinity;
  if (aInfinite && bInfinite) return InvalidNaN;
  if (ua.kind == Kind::zero && ub.kind == Kind::zero) return InvalidNaN;
  if (aInfinite || ub.kind == Kind::zero) return Infinity(negative);
  if (bInfinite || ua.kind == Kind::zero) return Zero(negative);
  // Long division in two 64-bit digits. The dividend is shifted so that the
  // first digit has exactly 64 bits; the second gives 64 more, and what is
  // left over becomes the sticky bit, 64 bits below the last bit kept.
  const int first = ua.significand >= ub.significand ? 63 : 64;
  const Magnitude dividend = Magnitude{ua.significand} << first;
  const Magnitude high = dividend / ub.significand;
  const Magnitude rest = dividend % ub.significand;
  const Magnitude low = (rest << 64) / ub.significand;
  const bool inexact = (rest << 64) % ub.significand != 0;
  const Magnitude quotient = (high << 64) | low | (inexact ? 1 : 0);
  return Rounded(negative, quotient, ua.exponent - ub.exponent - first - 64);
}

bool operator==(Extended a, Extended b) {
  return Compare(a, b) == Order::equal;
}
bool operator!=(Extended a, Extended b) {
  return Compare(a, b) != Order::equal;
}
bool operator<(Extended a, Extended b) {
  return Compare(a, b) == Order::less;
}
bool operator<=(Extended a, Extended b) {
  const Order order = Compare(a, b);
  return order == Order::less || order == Order::equal;
}
bool operator>(Extended a, Extended b) {
  return Compare(a, b) == Order::greater;
}
bool operator>=(Extended a, Extended b) {
  const Order order = Compare(a, b);
  return order == Order::greater || order == Order::equal;
}
