#pragma once

// The page's clock: milliseconds since the page started loading, from the
// browser's high-resolution timer, and sleeps that end on time.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace platform::detail {

std::uint32_t page_ticks();

// Sleeps of a worker (never the page's own thread) that another thread can
// cut short.
class WorkerSleep {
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
