#pragma once

// The real desktop's clock: the system's monotonic clock, which no change of
// the wall-clock time moves.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace platform::detail {

// Nanoseconds of the monotonic clock (the clock std::chrono::steady_clock reads).
std::uint64_t monotonic_ns();

// Milliseconds of the monotonic clock on a wrapping 32-bit counter.
std::uint32_t monotonic_ms();

// Sleeps until at least `milliseconds` have passed on the monotonic clock,
// however often the sleep is interrupted.
void sleep_precisely(std::uint32_t milliseconds);

// Sleeps on the monotonic clock that another thread can cut short.
class WakeableSleep {
 public:
  // Until `milliseconds` have passed or `done` returns true; `done` is asked
  // before sleeping and after every wake().
  void sleep(std::uint32_t milliseconds, const std::function<bool()>& done);
  // Any thread: every sleeper asks its `done` again.
  void wake();

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
};

}  // namespace platform::detail
