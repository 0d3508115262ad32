#include "web/web_clock.h"

#include <emscripten.h>

#include <chrono>

namespace platform::detail {
namespace {

// A worker wakes up to a millisecond late, and a frame would come late by as
// much every time: a sleep waits until shortly before its deadline and
// watches the clock for the rest.
constexpr double kWatchedEnd = 1.5;  // milliseconds

}  // namespace

std::uint32_t page_ticks() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(emscripten_get_now()));
}

void WorkerSleep::sleep(std::uint32_t milliseconds, const std::function<bool()>& done) {
  const double deadline = emscripten_get_now() + milliseconds;
  {
    std::unique_lock lock(mutex_);
    for (double left = milliseconds; left > kWatchedEnd; left = deadline - emscripten_get_now()) {
      const std::chrono::duration<double, std::milli> wait(left - kWatchedEnd);
      if (woken_.wait_for(lock, wait, done)) return;
    }
  }
  while (emscripten_get_now() < deadline) {
    if (done()) return;
  }
}

void WorkerSleep::wake() {
  // Taking the lock orders this wake after a sleeper's look at `done`, so
  // the wake cannot fall between its look and its wait.
  { std::lock_guard lock(mutex_); }
  woken_.notify_all();
}

}  // namespace platform::detail
