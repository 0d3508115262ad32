#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "numbers/Extended.h"

// The extended type checked against the x87 unit, operation by operation:
// the same operands go to both and the results must agree bit for bit.

enum class ExtendedOperation {
  fromFloat,
  fromDouble,
  fromInt32,
  add,
  subtract,
  multiply,
  divide,
  compare,
  toFloat,
  toDouble,
  truncate,
};

std::span<const ExtendedOperation> AllExtendedOperations();
const char* OperationName(ExtendedOperation operation);

// One case. The conversions into the type read `input` (the bits of a float
// or double, or an int32); the others read a, and b when they take two.
struct ExtendedCase {
  ExtendedOperation operation = ExtendedOperation::add;
  Extended a;
  Extended b;
  std::uint64_t input = 0;
};

// Empty when both agree; otherwise a line naming the case and both results.
std::string CheckAgainstX87(const ExtendedCase& c);

// Random operands over the whole float, double, int32 and extended range,
// with the hard cases made often: ties at the rounding bit, carries into the
// next binade, cancellation, subnormal inputs and results, the largest and
// smallest numbers, zeros, infinities and NaNs. The same seed gives the same
// cases.
struct CaseGenerator {
  std::uint64_t state;

  std::uint64_t Next();
  ExtendedCase Make(ExtendedOperation operation);
};

struct SweepResult {
  std::uint64_t cases = 0;
  std::uint64_t mismatches = 0;
  std::string firstMismatch;
};

SweepResult SweepOperation(ExtendedOperation operation, std::uint64_t cases, std::uint64_t seed);
