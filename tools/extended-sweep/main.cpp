// kelvro-extended-sweep [CASES [SEED]]
//
// Checks the extended type of the rope physics against the x87 unit: CASES
// random cases in all (default 10^9), shared evenly among the operations,
// from SEED (default 1).
// Prints one line per operation with its count of mismatches and the first
// one, and exits with status 1 when there was any, 2 for bad arguments.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ExtendedSweep.h"

namespace {

bool ParseCount(const char* text, std::uint64_t* value) {
  char* end = nullptr;
  const double parsed = std::strtod(text, &end);  // so that 1e9 works
  if (end == text || *end != '\0' || !(parsed >= 0 && parsed < 1.8e19)) return false;
  *value = static_cast<std::uint64_t>(parsed);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t cases = 1000000000;
  std::uint64_t seed = 1;
  if (argc > 3 || (argc > 1 && !ParseCount(argv[1], &cases)) ||
      (argc > 2 && !ParseCount(argv[2], &seed))) {
    std::fprintf(stderr, "usage: kelvro-extended-sweep [CASES [SEED]]\n");
    return 2;
  }
  const std::uint64_t operations = AllExtendedOperations().size();
  const std::uint64_t perOperation = (cases + operations - 1) / operations;
  std::uint64_t failures = 0;
  for (const ExtendedOperation operation : AllExtendedOperations()) {
    const auto start = std::chrono::steady_clock::now();
    // Each operation has its own stream of cases, so any one can be rerun alone.
    const SweepResult result =
        SweepOperation(operation, perOperation, seed * 31 + static_cast<std::uint64_t>(operation));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%-12s %llu cases, %llu mismatches (%.1f s)%s%s\n", OperationName(operation),
                static_cast<unsigned long long>(result.cases),
                static_cast<unsigned long long>(result.mismatches), took.count(),
                result.mismatches ? "; first: " : "", result.firstMismatch.c_str());
    std::fflush(stdout);
    failures += result.mismatches;
  }
  return failures == 0 ? 0 : 1;
}
