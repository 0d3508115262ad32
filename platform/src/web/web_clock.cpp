#include "web/web_clock.h"

#include <emscripten.h>

#include <chrono>
#include <thread>

namespace platform::detail {
namespace {

constexpr double kWatchedEnd = 1.5;  // milliseconds

}  // namespace

std::uint32_t page_ticks() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(emscripten_get_now()));
}

void sleep_on_worker(std::uint32_t milliseconds) {
  // A worker wakes up to a millisecond late, and a frame would come late by
  // as much every time: it sleeps until shortly before the deadline and
  // watches the clock for the rest.
  const double deadline = emscripten_get_now() + milliseconds;
  for (double left = milliseconds; left > kWatchedEnd; left = deadline - emscripten_get_now()) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left - kWatchedEnd));
  }
  while (emscripten_get_now() < deadline) {
  }
}

}  // namespace platform::detail
