// The extended type's cost per operation against the x87's own long double,
// side by side in one run (x86-64 only, where long double is the x87 format).
//
// Each benchmark runs one operation over a ring of operands of the physics'
// scale (world pixels, velocities, the pull factor), then the same operation
// in long double on the same values for as many iterations, and reports
// ns_per_op (ours) and vs_native = our time / the x87's.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "numbers/Extended.h"

namespace {

using Clock = std::chrono::steady_clock;
// Operands are read in pairs (i, i + 1) modulo this size, so the last pair wraps round: index 1023
// is paired with 0.
constexpr std::size_t RingSize = 1024;

// Builds the x87 value bit for bit. The 8 significand bytes go at offset 0 and the 2
// sign-and-exponent bytes at offset 8, the 80-bit layout on little-endian x86-64. The padding
// bytes above stay zero.
long double Native(Extended value) {
  long double native = 0.0L;
  std::memcpy(&native, &value.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&native) + 8, &value.signExponent, 2);
  return native;
}

// Parallel rings: ours[i] and native[i] hold the same number in the two formats, and floats is
// read only by the FromFloat benchmark.
struct Operands {
  std::array<Extended, RingSize> ours;
  std::array<long double, RingSize> native;
  std::array<float, RingSize> floats;
};

// Floats between -2000 and 2000 with full significands, and their products
// with the pull factor, whose significands are a full 64 bits.
const Operands& TheOperands() {
  // Built once, on the first call. Compare evaluates it as an argument before CompareOn starts its
  // clock, so building the rings is never timed.
  static const Operands operands = [] {
    Operands o;
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < RingSize; ++i) {
      state = state * 1664525u + 1013904223u;
      // The state as a signed 32-bit integer spans about ±2^31, and 2^31 / 1073741.824 = 2000, so
      // each value lies in roughly -2000 to 2000.
      const float value = static_cast<float>(static_cast<std::int32_t>(state)) / 1073741.824f;
      o.floats[i] = value;
      // Odd indices hold the exact float, even ones its product with ExtendedTenth, so every
      // adjacent pair mixes one of each kind.
      o.ours[i] = i % 2 ? Extended::FromFloat(value) : Extended::FromFloat(value) * ExtendedTenth;
      o.native[i] = Native(o.ours[i]);
    }
    return o;
  }();
  return operands;
}

// Times the long double side without a benchmark::State, for exactly the iteration count the state
// ran. It walks the same index sequence, so both sides see the same operand pairs.
template <typename Value, typename Operation>
double TimeRing(const std::array<Value, RingSize>& values, benchmark::IterationCount iterations,
                Operation operation) {
  const Clock::time_point start = Clock::now();
  std::size_t i = 0;
  for (benchmark::IterationCount n = 0; n < iterations; ++n) {
    auto result = operation(values[i], values[(i + 1) % RingSize]);
    benchmark::DoNotOptimize(result);
    i = (i + 1) % RingSize;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times our loop with steady_clock alongside the library's own timing, then runs the native loop
// afterwards, outside the state's measured span. For example, 0.002 s over 1,000,000 iterations
// gives ns_per_op = 2.
template <typename OursValue, typename OursOperation, typename NativeValue,
          typename NativeOperation>
void CompareOn(benchmark::State& state, const std::array<OursValue, RingSize>& oursValues,
               OursOperation ours, const std::array<NativeValue, RingSize>& nativeValues,
               NativeOperation native) {
  std::size_t i = 0;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    auto result = ours(oursValues[i], oursValues[(i + 1) % RingSize]);
    benchmark::DoNotOptimize(result);
    i = (i + 1) % RingSize;
  }
  const double oursSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double nativeSeconds = TimeRing(nativeValues, state.iterations(), native);
  const auto count = static_cast<double>(state.iterations());
  state.counters["ns_per_op"] = oursSeconds / count * 1e9;
  state.counters["native_ns_per_op"] = nativeSeconds / count * 1e9;
  // A native time of zero would divide by zero, so the ratio is then reported as 0.
  state.counters["vs_native"] = nativeSeconds > 0 ? oursSeconds / nativeSeconds : 0.0;
}

template <typename OursOperation, typename NativeOperation>
void Compare(benchmark::State& state, OursOperation ours, NativeOperation native) {
  CompareOn(state, TheOperands().ours, ours, TheOperands().native, native);
}

void BM_ExtendedAdd(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended b) { return a + b; },
      [](long double a, long double b) { return a + b; });
}
void BM_ExtendedSubtract(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended b) { return a - b; },
      [](long double a, long double b) { return a - b; });
}
void BM_ExtendedMultiply(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended b) { return a * b; },
      [](long double a, long double b) { return a * b; });
}
void BM_ExtendedDivide(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended b) { return a / b; },
      [](long double a, long double b) { return a / b; });
}
void BM_ExtendedCompare(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended b) { return a < b; },
      [](long double a, long double b) { return a < b; });
}
// Conversions use only the first operand; the second is ignored on both sides.
void BM_ExtendedToFloat(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended) { return a.ToFloat(); },
      [](long double a, long double) { return static_cast<float>(a); });
}
void BM_ExtendedToDouble(benchmark::State& state) {
  Compare(
      state, [](Extended a, Extended) { return a.ToDouble(); },
      [](long double a, long double) { return static_cast<double>(a); });
}
// Both sides read the float ring, converting the same float each iteration.
void BM_ExtendedFromFloat(benchmark::State& state) {
  const auto& floats = TheOperands().floats;
  CompareOn(
      state, floats, [](float a, float) { return Extended::FromFloat(a); }, floats,
      [](float a, float) { return static_cast<long double>(a); });
}

}  // namespace

// Each registration runs under the library's default iteration choice, which both timed loops
// share.
BENCHMARK(BM_ExtendedAdd);
BENCHMARK(BM_ExtendedSubtract);
BENCHMARK(BM_ExtendedMultiply);
BENCHMARK(BM_ExtendedDivide);
BENCHMARK(BM_ExtendedCompare);
BENCHMARK(BM_ExtendedToFloat);
BENCHMARK(BM_ExtendedToDouble);
BENCHMARK(BM_ExtendedFromFloat);
