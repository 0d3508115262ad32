#include "web/web_clock.h"

#include <emscripten.h>

#include <chrono>
#include <thread>

namespace platform::detail {

std::uint32_t page_ticks() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(emscripten_get_now()));
}

void sleep_on_worker(std::uint32_t milliseconds) {
  // An absolute deadline, so waking early and sleeping again never adds up
  // to more than was asked for.
  const double deadline = emscripten_get_now() + milliseconds;
  for (double left = milliseconds; left > 0; left = deadline - emscripten_get_now()) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
  }
}

}  // namespace platform::detail
