#include "sdl/sdl_clock.h"

#include <cerrno>
#include <chrono>
#include <ctime>

namespace platform::detail {
namespace {

constexpr std::uint64_t kNanosPerSecond = 1'000'000'000;
constexpr std::uint64_t kNanosPerMilli = 1'000'000;

}  // namespace

std::uint64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * kNanosPerSecond +
         static_cast<std::uint64_t>(now.tv_nsec);
}

std::uint32_t monotonic_ms() {
  return static_cast<std::uint32_t>(monotonic_ns() / kNanosPerMilli);
}

void sleep_precisely(std::uint32_t milliseconds) {
  // An absolute deadline: a signal that interrupts the sleep cannot shorten
  // it, and resuming does not add the time already slept a second time.
  const std::uint64_t deadline = monotonic_ns() + milliseconds * kNanosPerMilli;
  timespec until{};
  until.tv_sec = static_cast<time_t>(deadline / kNanosPerSecond);
  until.tv_nsec = static_cast<long>(deadline % kNanosPerSecond);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void WakeableSleep::sleep(std::uint32_t milliseconds, const std::function<bool()>& done) {
  // steady_clock is the monotonic clock, so the deadline is the one
  // sleep_precisely keeps; the predicate absorbs spurious wakes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  std::unique_lock lock(mutex_);
  woken_.wait_until(lock, deadline, done);
}

void WakeableSleep::wake() {
  // Taking the lock orders this wake after a sleeper's look at `done`, so
  // the wake cannot fall between its look and its wait.
  { std::lock_guard lock(mutex_); }
  woken_.notify_all();
}

}  // namespace platform::detail
