/*
 * Forwards the clock and sleep calls to the active backend; a null window makes
 * sleep_unless_closing fall back to a plain sleep.
 */
#include "platform/clock.h"

#include "common/backend_interface.h"

namespace platform {

std::uint32_t tick_count() {
  return detail::backend().ticks();
}

void sleep_ms(std::uint32_t milliseconds) {
  detail::backend().sleep(milliseconds);
}

void sleep_unless_closing(const Window* window, std::uint32_t milliseconds) {
  if (window == nullptr) {
    sleep_ms(milliseconds);
  } else {
    detail::backend().sleep_unless_closing(milliseconds, *window);
  }
}

}  // namespace platform
