#include <array>
#include <bit>

#include "ExtendedSweep.h"

namespace {

constexpr int Bias = 16383;
constexpr std::uint64_t Top = std::uint64_t{1} << 63;

Extended Bits(bool negative, int field, std::uint64_t significand) {
  return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)};
}

// A normal extended number with the given unbiased exponent; exponents below
// the normal range give denormals, above it infinities.
Extended WithExponent(bool negative, int exponent, std::uint64_t significand) {
  significand |= Top;
  if (exponent > Bias) return Bits(negative, 0x7FFF, Top);
  if (exponent >= 1 - Bias) return Bits(negative, exponent + Bias, significand);
  const int shift = 1 - Bias - exponent;
  return Bits(negative, 0, shift >= 64 ? 0 : significand >> shift);
}

// The encodings the type makes: the leading bit set exactly when the exponent
// field is not 0 (the x87's unnormals and pseudo-denormals are left out).
Extended Valid(Extended x) {
  const bool denormal = (x.signExponent & 0x7FFF) == 0;
  return {denormal ? x.significand & ~Top : x.significand | Top, x.signExponent};
}

int Exponent(Extended x) {
  const int field = x.signExponent & 0x7FFF;
  return (field == 0 ? 1 : field) - Bias;
}

// The values where the formats end, and the special values.
constexpr std::array<Extended, 22> Edges = {{
    {0, 0},                           // +0
    {0, 0x8000},                      // -0
    {Top, 0x7FFF},                    // +inf
    {Top, 0xFFFF},                    // -inf
    {0xC000000000000000ull, 0xFFFF},  // the x87's invalid-result NaN
    {0xC000000000000123ull, 0x7FFF},  // a quiet NaN with a payload
    {0xFFFFFFFFFFFFFFFFull, 0x7FFE},  // the largest extended number
    {Top, 0x0001},                    // the smallest normal one
    {1, 0x0000},                      // the smallest denormal
    {0x7FFFFFFFFFFFFFFFull, 0x0000},  // the largest denormal
    {0xFFFFFF0000000000ull, 0x407E},  // FLT_MAX
    {0xFFFFFF8000000000ull, 0x407E},  // halfway from FLT_MAX to 2^128
    {Top, 0x3F81},                    // FLT_MIN
    {Top, 0x3F6A},                    // the smallest float subnormal, 2^-149
    {Top, 0x3F69},                    // 2^-150, half of it
    {0xFFFFFFFFFFFFF800ull, 0x43FE},  // DBL_MAX
    {0xFFFFFFFFFFFFFC00ull, 0x43FE},  // halfway from DBL_MAX to 2^1024
    {Top, 0x3C01},                    // DBL_MIN
    {Top, 0x3BCD},                    // 2^-1074
    {Top, 0x3BCC},                    // 2^-1075
    {Top, 0x401E},                    // 2^31
    {0xFFFFFFFE00000000ull, 0x401D},  // 2^31 - 1
}};

}  // namespace

// splitmix64: small, fast and the same everywhere.
std::uint64_t CaseGenerator::Next() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {

// One operand, of one of several shapes.
Extended Operand(CaseGenerator& g) {
  const std::uint64_t r = g.Next();
  const bool negative = (r & 1) != 0;
  const std::uint64_t bits = g.Next();
  switch ((r >> 1) % 10) {
    case 0:  // any float, NaNs and subnormals included
      return Extended::FromFloat(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    case 1:  // any double
      return Extended::FromDouble(std::bit_cast<double>(bits));
    case 2:  // any int32
      return Extended::FromInt32(static_cast<std::int32_t>(bits));
    case 3:  // any finite extended number, denormals included
      return Valid(Bits(negative, static_cast<int>((r >> 8) % 0x7FFF), bits));
    case 4:  // the physics' scale: world pixels and their fractions
      return WithExponent(negative, static_cast<int>((r >> 8) % 80) - 40, bits);
    case 5:  // short significands, which put exact halves next to long ones
      return WithExponent(negative, static_cast<int>((r >> 8) % 160) - 80,
                          bits & ~(~std::uint64_t{0} >> ((r >> 20) % 64)));
    case 6: {  // just below, at and above a tie for float and double rounding
      const int drop = (r >> 8) % 2 == 0 ? 40 : 11;
      const std::uint64_t half = std::uint64_t{1} << (drop - 1);
      const std::uint64_t low = half + ((r >> 9) % 3) - 1;
      const std::uint64_t kept = bits & ~((std::uint64_t{1} << drop) - 1);
      const std::array<int, 6> where = {0, -126, -149, -1022, -1074, 127};
      const int exponent = where[(r >> 12) % 6] - static_cast<int>((r >> 16) % 3) + 1;
      return WithExponent(negative, exponent, kept | low);
    }
    case 7:
      return Edges[(r >> 8) % Edges.size()];
    case 8:  // near the ends of the extended range
      return WithExponent(
          negative, ((r >> 8) % 2 ? Bias : -Bias - 62) - static_cast<int>((r >> 9) % 64), bits);
    default:  // all ones below a random bit: one ulp short of a carry
      return WithExponent(negative, static_cast<int>((r >> 8) % 80) - 40,
                          ~std::uint64_t{0} >> ((r >> 20) % 64) | (bits & Top));
  }
}

// A second operand related to the first: close exponents (ties and carries
// in sums), the same magnitude (exact cancellation), one ulp away, or a
// product of 65 significant bits (a tie in multiplication).
Extended Partner(CaseGenerator& g, Extended a) {
  const std::uint64_t r = g.Next();
  const bool negative = (r & 1) != 0;
  const std::uint64_t bits = g.Next();
  switch ((r >> 1) % 6) {
    case 0:
    case 1:
      return Operand(g);
    case 2: {
      const int offset = static_cast<int>((r >> 8) % 141) - 70;
      const std::uint64_t shortened = bits & ~(~std::uint64_t{0} >> ((r >> 20) % 65 % 64));
      return WithExponent(negative, Exponent(a) + offset, (r >> 30) % 2 ? bits : shortened);
    }
    case 3:
      return Bits(negative, a.signExponent & 0x7FFF, a.significand);
    case 4:
      return Valid(Bits(negative, a.signExponent & 0x7FFF,
                        a.significand + ((r >> 8) % 2 ? 1 : ~std::uint64_t{0})));
    default: {
      // An odd factor of k bits times an odd multiplicand of 66 - k bits
      // (the first operand's top bits) has 65 or 66 bits, often ending in
      // a tie.
      const int k = 2 + static_cast<int>((r >> 8) % 60);
      const std::uint64_t factor = (bits >> (64 - k)) | (std::uint64_t{1} << (k - 1)) | 1;
      return WithExponent(negative, static_cast<int>((r >> 16) % 40) - 20, factor << (64 - k));
    }
  }
}

// For products: a multiplicand of 66 - k significant bits, odd, so that its
// product with a k-bit odd partner needs 65 or 66 bits.
Extended OddShortOperand(CaseGenerator& g) {
  const std::uint64_t r = g.Next();
  const int width = 2 + static_cast<int>((r >> 8) % 63);
  const std::uint64_t value = (g.Next() >> (64 - width)) | (std::uint64_t{1} << (width - 1)) | 1;
  return WithExponent((r & 1) != 0, static_cast<int>((r >> 16) % 40) - 20, value << (64 - width));
}

}  // namespace

ExtendedCase CaseGenerator::Make(ExtendedOperation operation) {
  ExtendedCase c;
  c.operation = operation;
  const std::uint64_t r = Next();
  switch (operation) {
    case ExtendedOperation::fromFloat:
      c.input = r % 4 == 0 ? std::bit_cast<std::uint32_t>(Operand(*this).ToFloat())
                           : static_cast<std::uint32_t>(r >> 32);
      return c;
    case ExtendedOperation::fromDouble:
      c.input = r % 4 == 0 ? std::bit_cast<std::uint64_t>(Operand(*this).ToDouble()) : Next();
      return c;
    case ExtendedOperation::fromInt32:
      c.input = (r >> 32) >> ((r & 31));  // small magnitudes as often as large ones
      if ((r >> 5) & 1) c.input = static_cast<std::uint32_t>(-static_cast<std::int32_t>(c.input));
      return c;
    case ExtendedOperation::multiply:
      c.a = r % 3 == 0 ? OddShortOperand(*this) : Operand(*this);
      c.b = Partner(*this, c.a);
      return c;
    default:
      c.a = Operand(*this);
      c.b = Partner(*this, c.a);
      return c;
  }
}
