#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a 32-bit counter that wraps; only differences taken in
// unsigned arithmetic mean anything.
std::uint32_t tick_count();

// Pauses the calling thread for about `milliseconds` (never less).
void sleep_ms(std::uint32_t milliseconds);

class Window;

// The same pause, cut short as soon as `window` begins to close (see
// window_closing), and none at all when it is closing already: a thread that
// paces what it draws must not hold the window's end up. Without a window,
// the same as sleep_ms.
void sleep_unless_closing(const Window* window, std::uint32_t milliseconds);

}  // namespace platform
