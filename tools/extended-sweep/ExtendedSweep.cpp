/*
 * Compares each operation of the Extended type with the x87 reference on generated cases.
 * SweepOperation draws cases from a CaseGenerator seeded by the caller and counts those where
 * Agrees finds a difference. For arithmetic and comparison, Agrees compares raw results directly;
 * for the rest it falls back to Results, which renders both results as hex text. CheckAgainstX87
 * reruns a case to build the message naming the operation, the operands and both results.
 */
#include "ExtendedSweep.h"

#include <array>
#include <bit>
#include <cstdio>

#include "X87Reference.h"

namespace {

// Listed in enum order; main iterates this span, and OperationName indexes its names by the enum
// value.
constexpr std::array<ExtendedOperation, 11> Operations = {
    ExtendedOperation::fromFloat, ExtendedOperation::fromDouble, ExtendedOperation::fromInt32,
    ExtendedOperation::add,       ExtendedOperation::subtract,   ExtendedOperation::multiply,
    ExtendedOperation::divide,    ExtendedOperation::compare,    ExtendedOperation::toFloat,
    ExtendedOperation::toDouble,  ExtendedOperation::truncate,
};

// Prints the sign-and-exponent field first, then the 64-bit significand, matching the order of the
// x87 register fields.
std::string Hex(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

std::string Hex(std::uint64_t bits) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(bits));
  return text;
}

// Bitwise equality, unlike operator==: NaNs with the same bits match, and +0 differs from -0, so
// sign and payload differences are caught.
bool Same(Extended x, Extended y) {
  return x.significand == y.significand && x.signExponent == y.signExponent;
}

// Packs the six comparisons as bits 0 to 5, in the same order as X87Comparisons. Example: 1
// against 2 sets !=, < and <=, giving 2 + 4 + 8 = 0x2e.
unsigned OurComparisons(Extended a, Extended b) {
  return (a == b ? 1u : 0u) | (a != b ? 2u : 0u) | (a < b ? 4u : 0u) | (a <= b ? 8u : 0u) |
         (a > b ? 16u : 0u) | (a >= b ? 32u : 0u);
}

// The operands as text, for a mismatch.
std::string Operands(const ExtendedCase& c) {
  switch (c.operation) {
    case ExtendedOperation::fromFloat:
    case ExtendedOperation::fromDouble:
    case ExtendedOperation::fromInt32:
      return Hex(c.input);
    case ExtendedOperation::toFloat:
    case ExtendedOperation::toDouble:
    case ExtendedOperation::truncate:
      return Hex(c.a);
    default:
      return Hex(c.a) + " " + Hex(c.b);
  }
}

// Both results as bits: ours first, the x87's second.
struct ResultPair {
  std::string ours;
  std::string x87;
};

ResultPair Results(const ExtendedCase& c) {
  const Extended a = c.a;
  const Extended b = c.b;
  switch (c.operation) {
    case ExtendedOperation::fromFloat: {
      const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(c.input));
      return {Hex(Extended::FromFloat(value)), Hex(X87FromFloat(value))};
    }
    case ExtendedOperation::fromDouble: {
      const auto value = std::bit_cast<double>(c.input);
      return {Hex(Extended::FromDouble(value)), Hex(X87FromDouble(value))};
    }
    case ExtendedOperation::fromInt32: {
      // Only the low 32 bits of input are read, reinterpreted as a signed int32.
      const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.input));
      return {Hex(Extended::FromInt32(value)), Hex(X87FromInt32(value))};
    }
    case ExtendedOperation::add:
      return {Hex(a + b), Hex(X87Add(a, b))};
    case ExtendedOperation::subtract:
      return {Hex(a - b), Hex(X87Subtract(a, b))};
    case ExtendedOperation::multiply:
      return {Hex(a * b), Hex(X87Multiply(a, b))};
    case ExtendedOperation::divide:
      return {Hex(a / b), Hex(X87Divide(a, b))};
    case ExtendedOperation::compare:
      return {Hex(OurComparisons(a, b)), Hex(X87Comparisons(a, b))};
    case ExtendedOperation::toFloat:
      return {Hex(std::bit_cast<std::uint32_t>(a.ToFloat())),
              Hex(std::bit_cast<std::uint32_t>(X87ToFloat(a)))};
    case ExtendedOperation::toDouble:
      return {Hex(std::bit_cast<std::uint64_t>(a.ToDouble())),
              Hex(std::bit_cast<std::uint64_t>(X87ToDouble(a)))};
    case ExtendedOperation::truncate:
      return {Hex(static_cast<std::uint32_t>(a.TruncateToInt32())),
              Hex(static_cast<std::uint32_t>(X87TruncateToInt32(a)))};
  }
  // Reached only for a value outside the enumerators, and gives two empty strings.
  return {};
}

// The fast path of the sweep: no text unless the results differ.
bool Agrees(const ExtendedCase& c) {
  const Extended a = c.a;
  const Extended b = c.b;
  switch (c.operation) {
    case ExtendedOperation::add:
      return Same(a + b, X87Add(a, b));
    case ExtendedOperation::subtract:
      return Same(a - b, X87Subtract(a, b));
    case ExtendedOperation::multiply:
      return Same(a * b, X87Multiply(a, b));
    case ExtendedOperation::divide:
      return Same(a / b, X87Divide(a, b));
    case ExtendedOperation::compare:
      return OurComparisons(a, b) == X87Comparisons(a, b);
    // Conversions and truncation compare their text forms. Both sides are printed by the same Hex
    // call, so equal strings mean equal bits.
    default: {
      const ResultPair r = Results(c);
      return r.ours == r.x87;
    }
  }
}

}  // namespace

std::span<const ExtendedOperation> AllExtendedOperations() {
  return Operations;
}

const char* OperationName(ExtendedOperation operation) {
  constexpr std::array<const char*, 11> Names = {
      "from float", "from double", "from int32", "add",       "subtract", "multiply",
      "divide",     "compare",     "to float",   "to double", "truncate",
  };
  // The names must stay in enum order, since each is found by the enum's numeric value.
  return Names[static_cast<std::size_t>(operation)];
}

std::string CheckAgainstX87(const ExtendedCase& c) {
  // An agreeing case returns an empty string, which callers read as a pass.
  if (Agrees(c)) return {};
  const ResultPair r = Results(c);
  return std::string(OperationName(c.operation)) + " " + Operands(c) + ": ours " + r.ours +
         ", x87 " + r.x87;
}

// The same seed and operation give the same cases, so a reported mismatch can be reproduced by
// rerunning with that seed.
SweepResult SweepOperation(ExtendedOperation operation, std::uint64_t cases, std::uint64_t seed) {
  CaseGenerator generator{seed};
  SweepResult result;
  for (std::uint64_t i = 0; i < cases; ++i) {
    const ExtendedCase c = generator.Make(operation);
    ++result.cases;
    if (Agrees(c)) continue;
    // The post-increment tests the count from before this mismatch, so only the first mismatch is
    // turned into text. CheckAgainstX87 evaluates that case once more to build the line.
    if (result.mismatches++ == 0) result.firstMismatch = CheckAgainstX87(c);
  }
  return result;
}
