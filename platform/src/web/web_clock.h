#pragma once

// The page's clock: milliseconds since the page started loading, from the
// browser's high-resolution timer, and sleeps that end on time.

#include <cstdint>

namespace platform::detail {

std::uint32_t page_ticks();

// Blocks the calling worker (never the page's own thread) for `milliseconds`.
void sleep_on_worker(std::uint32_t milliseconds);

}  // namespace platform::detail
