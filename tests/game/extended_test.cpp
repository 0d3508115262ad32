// The extended type of the rope physics: the hard cases of x87 rounding and
// special values, pinned bit for bit so that every machine checks them, and,
// on x86-64, the same cases and a random sweep of every operation against
// the x87 unit itself.

#include "numbers/Extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#if KELVRO_X86_64
#include "ExtendedSweep.h"
#endif

namespace {

// Top is the explicit integer bit of the 64-bit significand; normal values such as One and Largest
// set it, while zeros and denormals such as SmallestDenormal leave it clear.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;

// The arguments come sign-and-exponent first, the order Hex prints them in, and the brace list
// passes them on significand first.
constexpr Extended X(std::uint16_t signExponent, std::uint64_t significand) {
  return {significand, signExponent};
}

// The top bit of the 16-bit field is the sign and the other fifteen a biased exponent: One is
// 0x3FFF with only the integer bit set, MinusOne adds the 0x8000 sign bit, and Half lowers the
// exponent by one to 0x3FFE.
constexpr Extended One = X(0x3FFF, Top);
constexpr Extended MinusOne = X(0xBFFF, Top);
constexpr Extended Half = X(0x3FFE, Top);
constexpr Extended PlusZero = X(0x0000, 0);
constexpr Extended MinusZero = X(0x8000, 0);
// Infinities have the all-ones exponent 0x7FFF and only the integer bit in the significand;
// InvalidNaN also sets the next bit and the sign, the pattern the rows below expect from 0/0 and
// inf - inf.
constexpr Extended PlusInfinity = X(0x7FFF, Top);
constexpr Extended MinusInfinity = X(0xFFFF, Top);
constexpr Extended InvalidNaN = X(0xFFFF, 0xC000000000000000ull);
// Largest has the highest finite exponent, one below the infinities', with every significand bit
// set; SmallestNormal has exponent field 1, and SmallestDenormal has exponent field 0 with only
// the lowest significand bit.
constexpr Extended Largest = X(0x7FFE, ~std::uint64_t{0});
constexpr Extended SmallestNormal = X(0x0001, Top);
constexpr Extended SmallestDenormal = X(0x0000, 1);

// Results are compared as "exponent:significand" text, so a failure shows both fields and two NaNs
// or the two zeros are told apart, which operator== would not do (see the comparison test).
std::string Hex(Extended x) {
  // 32 bytes hold the 4 + 1 + 16 characters and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

enum class Op { add, subtract, multiply, divide };

// Maps each Op to the Extended operator it names, so one table drives all four; the final return
// is reached only if op holds a value outside the four enumerators.
Extended Apply(Op op, Extended a, Extended b) {
  switch (op) {
    case Op::add:
      return a + b;
    case Op::subtract:
      return a - b;
    case Op::multiply:
      return a * b;
    case Op::divide:
      return a / b;
  }
  return {};
}

// One pinned row: `what` is printed on failure, and `expected` is compared bit for bit through
// Hex.
struct ArithmeticCase {
  const char* what;
  Op op;
  Extended a;
  Extended b;
  Extended expected;
};

// Operands and results are written as raw fields. In the first row, 2^-64 is exponent 0x3FFF - 64
// = 0x3FBF, exactly half of One's last significand place 2^-63, so the exact sum lies midway and
// keeps One's even last bit. In the product row, 2^64 + 2^52 + 2^12 + 1 needs 65 bits; dropping
// the 1 is a tie, and the kept last bit is 0, so it rounds down.
const ArithmeticCase ArithmeticCases[] = {
    // Ties at the rounding bit go to the even neighbour.
    {"1 + 2^-64: a tie, 1 is even", Op::add, One, X(0x3FBF, Top), One},
    {"(1 + 2^-63) + 2^-64: a tie, rounds up to even", Op::add, X(0x3FFF, Top | 1), X(0x3FBF, Top),
     X(0x3FFF, Top | 2)},
    {"1 + 2^-64 + 2^-127: just above the tie", Op::add, X(0x3FFF, Top), X(0x3FBF, Top | 1),
     X(0x3FFF, Top | 1)},
    {"(2^52 + 1)(2^12 + 1): 65 bits ending in a tie", Op::multiply,
     Extended::FromDouble(4503599627370497.0), Extended::FromInt32(4097),
     X(0x403F, Top | (std::uint64_t{1} << 51) | (std::uint64_t{1} << 11))},
    // Rounding up carries into the next binade.
    {"(2^64 - 1) + 1/2 carries to 2^64", Op::add, X(0x403E, ~std::uint64_t{0}), Half,
     X(0x403F, Top)},
    {"(2 - 2^-63) x (1 + 2^-63) carries to 2", Op::multiply, X(0x3FFF, ~std::uint64_t{0}),
     X(0x3FFF, Top | 1), X(0x4000, Top)},
    // Exact cancellation is +0; only -0 + -0 stays negative.
    {"x - x is +0", Op::subtract, X(0xC123, 0xDEADBEEF12345678ull),
     X(0xC123, 0xDEADBEEF12345678ull), PlusZero},
    {"-x + x is +0", Op::add, MinusOne, One, PlusZero},
    {"-0 + -0 is -0", Op::add, MinusZero, MinusZero, MinusZero},
    {"-0 - +0 is -0", Op::subtract, MinusZero, PlusZero, MinusZero},
    {"-0 + +0 is +0", Op::add, MinusZero, PlusZero, PlusZero},
    {"1 - (1 + 2^-63): a loss of all but one bit", Op::subtract, One, X(0x3FFF, Top | 1),
     X(0xBFC0, Top)},
    // The ends of the range: denormal results and overflow.
    {"smallest normal / 2 is a denormal", Op::divide, SmallestNormal, Extended::FromInt32(2),
     X(0x0000, Top >> 1)},
    {"smallest denormal / 2 is a tie with 0", Op::divide, SmallestDenormal, Extended::FromInt32(2),
     PlusZero},
    {"smallest denormal x 1.5 rounds to 2 of them", Op::multiply, SmallestDenormal,
     Extended::FromFloat(1.5f), X(0x0000, 2)},
    {"largest x 2 overflows", Op::multiply, Largest, Extended::FromInt32(2), PlusInfinity},
    {"largest + largest overflows", Op::add, Largest, Largest, PlusInfinity},
    {"-largest - largest overflows", Op::subtract, X(0xFFFE, ~std::uint64_t{0}), Largest,
     MinusInfinity},
    {"smallest normal - smallest denormal", Op::subtract, SmallestNormal, SmallestDenormal,
     X(0x0000, ~Top)},
    // Infinities, zeros and the invalid operations.
    {"1 / -0 is -inf", Op::divide, One, MinusZero, MinusInfinity},
    {"0 / 0 is the invalid NaN", Op::divide, PlusZero, PlusZero, InvalidNaN},
    {"inf - inf is the invalid NaN", Op::subtract, PlusInfinity, PlusInfinity, InvalidNaN},
    {"0 x -inf is the invalid NaN", Op::multiply, PlusZero, MinusInfinity, InvalidNaN},
    {"inf / inf is the invalid NaN", Op::divide, MinusInfinity, PlusInfinity, InvalidNaN},
    {"1 / inf is +0", Op::divide, One, PlusInfinity, PlusZero},
    {"-1 x +0 is -0", Op::multiply, MinusOne, PlusZero, MinusZero},
    // NaNs: passed on quiet; of two the larger significand, then the positive.
    {"a NaN passes through subtraction unchanged in sign", Op::subtract, One,
     X(0xFFFF, 0xC000000000000123ull), X(0xFFFF, 0xC000000000000123ull)},
    {"of two NaNs the larger significand", Op::add, X(0xFFFF, 0xC000000000000001ull),
     X(0x7FFF, 0xC000000000000002ull), X(0x7FFF, 0xC000000000000002ull)},
    {"of two equal NaNs the positive one", Op::multiply, InvalidNaN,
     X(0x7FFF, 0xC000000000000000ull), X(0x7FFF, 0xC000000000000000ull)},
    // The pull factor: one tenth as the x87 holds 0.1L.
    {"1 / 10 is the constant tenth", Op::divide, One, Extended::FromInt32(10), ExtendedTenth},
};

// The loop goes on after a mismatch, so one run lists every failing row with both hex forms and
// its description.
TEST(ExtendedTest, ArithmeticRoundsAndTreatsSpecialValuesAsTheX87Does) {
  for (const ArithmeticCase& c : ArithmeticCases) {
    const Extended result = Apply(c.op, c.a, c.b);
    EXPECT_EQ(Hex(result), Hex(c.expected)) << c.what;
  }
}

// The expected texts follow from the format: float's smallest denormal 2^-149 becomes a normal
// with exponent 0x3FFF - 149 = 0x3F6A, since extended has range to spare.
TEST(ExtendedTest, ConversionsInAreExact) {
  EXPECT_EQ(Hex(Extended::FromFloat(std::numeric_limits<float>::denorm_min())),
            "3f6a:8000000000000000");
  EXPECT_EQ(Hex(Extended::FromDouble(std::numeric_limits<double>::denorm_min())),
            "3bcd:8000000000000000");
  EXPECT_EQ(Hex(Extended::FromFloat(-0.0f)), Hex(MinusZero));
  EXPECT_EQ(Hex(Extended::FromFloat(0.3f)), "3ffd:99999a0000000000");
  EXPECT_EQ(Hex(Extended::FromDouble(-std::numeric_limits<double>::infinity())),
            Hex(MinusInfinity));
  // INT32_MIN is -2^31: exponent 0x3FFF + 31 = 0x401E, and with the sign bit that gives c01e.
  EXPECT_EQ(Hex(Extended::FromInt32(INT32_MIN)), "c01e:8000000000000000");
  // -100 is -1.5625 x 2^6: exponent 0x3FFF + 6 = 0x4005, c005 with the sign, and 1.1001 in binary
  // gives the significand c8 followed by zeros.
  EXPECT_EQ(Hex(Extended::FromInt32(-100)), "c005:c800000000000000");
  // A signalling NaN comes in quiet, its payload kept at the significand's top.
  EXPECT_EQ(Hex(Extended::FromFloat(std::bit_cast<float>(0xFF800001u))), "ffff:c000010000000000");
}

struct OutCase {
  const char* what;
  Extended value;
  std::uint32_t floatBits;
  std::uint64_t doubleBits;
};

// In the first row, 1 + 2^-24 fits a double exactly (2^-24 is significand bit 28, hence
// 0x10000000) but lies midway between two floats, so ToFloat rounds to the even 1.0, 0x3F800000.
const OutCase OutCases[] = {
    {"1 + 2^-24: a float tie, 1 is even", X(0x3FFF, Top | (Top >> 24)), 0x3F800000,
     0x3FF0000010000000ull},
    {"1 + 2^-23 + 2^-24: a float tie, rounds up", X(0x3FFF, Top | (Top >> 23) | (Top >> 24)),
     0x3F800002, 0x3FF0000030000000ull},
    {"1 + 2^-53 + 2^-80: above the double tie", X(0x3FFF, Top | (Top >> 53) | (Top >> 63)),
     0x3F800000, 0x3FF0000000000001ull},
    {"2^-150: a tie with 0 in float", X(0x3F69, Top), 0x00000000, 0x3690000000000000ull},
    {"1.5 x 2^-149: rounds to 2 float denormals", X(0x3F6A, 0xC000000000000000ull), 0x00000002,
     0x36A8000000000000ull},
    {"2^-1075: a tie with 0 in double", X(0xBBCC, Top), 0x80000000, 0x8000000000000000ull},
    {"halfway from FLT_MAX to 2^128: rounds to inf", X(0x407E, 0xFFFFFF8000000000ull), 0x7F800000,
     0x47EFFFFFF0000000ull},
    {"halfway from DBL_MAX to 2^1024: rounds to inf", X(0x43FE, 0xFFFFFFFFFFFFFC00ull), 0x7F800000,
     0x7FF0000000000000ull},
    {"the invalid NaN", InvalidNaN, 0xFFC00000, 0xFFF8000000000000ull},
    {"0.985 x 1.5: the product is exact, its float is a tie",
     Extended::FromFloat(0.985f) * Extended::FromFloat(1.5f), 0x3FBD1EB8, 0x3FF7A3D710000000ull},
};

// Results are compared through bit_cast, so the sign of a zero and a NaN's exact pattern count as
// well.
TEST(ExtendedTest, ConversionsOutRoundOnceToNearestEven) {
  for (const OutCase& c : OutCases) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(c.value.ToFloat()), c.floatBits) << c.what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c.value.ToDouble()), c.doubleBits) << c.what;
  }
}

// Truncation goes toward zero, so -2.5 gives -2 and -0.9 gives 0; a value beyond the int32 range,
// a NaN or an infinity gives IntegerIndefinite. INT32_MIN is spelled -2147483647 - 1 so that the
// expression stays an int.
TEST(ExtendedTest, TruncationKeepsTheIntegerIndefiniteRule) {
  const struct {
    Extended value;
    std::int32_t expected;
  } cases[] = {
      {Extended::FromDouble(2147483647.9), 2147483647},
      {Extended::FromDouble(-2147483648.9), -2147483647 - 1},
      {Extended::FromDouble(2147483648.0), IntegerIndefinite},
      {Extended::FromDouble(-2147483649.0), IntegerIndefinite},
      {Extended::FromDouble(-0.9), 0},
      {Extended::FromDouble(-2.5), -2},
      {SmallestDenormal, 0},
      {InvalidNaN, IntegerIndefinite},
      {MinusInfinity, IntegerIndefinite},
      {Largest, IntegerIndefinite},
  };
  // These rows have no description, so the value's hex form identifies a failing one.
  for (const auto& c : cases)
    EXPECT_EQ(c.value.TruncateToInt32(), c.expected) << Hex(c.value);
}

// -0 and +0 compare equal, and every comparison with a NaN is false except !=, even a NaN against
// itself.
TEST(ExtendedTest, ComparisonsTreatZerosAsEqualAndNaNAsUnordered) {
  EXPECT_TRUE(MinusZero == PlusZero && MinusZero <= PlusZero && !(MinusZero < PlusZero));
  EXPECT_TRUE(MinusInfinity < X(0xFFFE, ~std::uint64_t{0}) && SmallestDenormal > MinusZero);
  EXPECT_TRUE(MinusOne < X(0xBFFE, Top) && X(0x3FFF, Top | 1) > One);
  EXPECT_TRUE(InvalidNaN != InvalidNaN);
  EXPECT_FALSE(InvalidNaN == InvalidNaN || InvalidNaN < One || InvalidNaN >= One ||
               One <= InvalidNaN || One > InvalidNaN);
}

#if KELVRO_X86_64

// The pinned cases are what the x87 unit itself answers.
TEST(ExtendedTest, PinnedCasesAreTheX87Answers) {
  // ops is indexed by an Op's integer value, so its order must stay add, subtract, multiply,
  // divide, as Op declares them.
  const ExtendedOperation ops[] = {ExtendedOperation::add, ExtendedOperation::subtract,
                                   ExtendedOperation::multiply, ExtendedOperation::divide};
  for (const ArithmeticCase& c : ArithmeticCases) {
    const ExtendedCase x87Case{ops[static_cast<int>(c.op)], c.a, c.b, 0};
    // The check's text is expected to be empty; any text it returns is printed with the row's
    // description.
    EXPECT_EQ(CheckAgainstX87(x87Case), "") << c.what;
  }
  for (const OutCase& c : OutCases) {
    // Conversions take one operand, so the second is left default.
    EXPECT_EQ(CheckAgainstX87({ExtendedOperation::toFloat, c.value, {}, 0}), "") << c.what;
    EXPECT_EQ(CheckAgainstX87({ExtendedOperation::toDouble, c.value, {}, 0}), "") << c.what;
  }
}

// Sanitizer builds sweep fewer cases; the plain build sweeps the full count.
#if KELVRO_SANITIZED
constexpr std::uint64_t SweepCases = 100000;
#else
constexpr std::uint64_t SweepCases = 1000000;
#endif

class ExtendedSweepTest : public testing::TestWithParam<ExtendedOperation> {};

TEST_P(ExtendedSweepTest, AgreesWithTheX87OnRandomAndHardOperands) {
  const SweepResult result = SweepOperation(GetParam(), SweepCases, 20261212);
  // Only the count of mismatches is asserted; firstMismatch is printed to show one of them.
  EXPECT_EQ(result.mismatches, 0u) << result.firstMismatch;
}

// One test per operation from AllExtendedOperations; the lambda turns each OperationName into a
// test name by replacing spaces with underscores, since gtest parameter names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryOperation, ExtendedSweepTest,
                         testing::ValuesIn(AllExtendedOperations().begin(),
                                           AllExtendedOperations().end()),
                         [](const testing::TestParamInfo<ExtendedOperation>& info) {
                           std::string name = OperationName(info.param);
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

#endif

}  // namespace
