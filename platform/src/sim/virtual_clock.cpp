/*
 * Keeps simulated time for scripted runs. schedule files actions in a map ordered by time, then by
 * a running sequence number. sleep takes them off in that order, moving elapsed time to each one
 * before running it with the lock released. reset empties the queue and sets both counters back.
 */
#include "sim/virtual_clock.h"

#include <algorithm>
#include <limits>

namespace platform::detail {

void VirtualClock::schedule(std::uint32_t at, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  // The sequence number breaks ties, so two actions due at the same time run in the order they
  // were scheduled.
  actions_.emplace(Key{at, scheduled_++}, std::move(action));
}

void VirtualClock::sleep(std::uint32_t milliseconds) {
  sleep(milliseconds, [] { return false; });
}

void VirtualClock::sleep(std::uint32_t milliseconds, const std::function<bool()>& cut_short) {
  if (cut_short()) return;
  // Summed in 64 bits and capped at the largest 32-bit value, so a long sleep near the top of the
  // range stops there instead of wrapping to a small time.
  const std::uint64_t target64 = std::uint64_t{elapsed_.load()} + milliseconds;
  const std::uint32_t target = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(target64, std::numeric_limits<std::uint32_t>::max()));
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      auto next = actions_.begin();
      if (next == actions_.end() || next->first.first > target) {
        elapsed_ = std::max(elapsed_.load(), target);
        return;
      }
      // The max keeps time from going backwards when an action was scheduled for a time already
      // passed.
      elapsed_ = std::max(elapsed_.load(), next->first.first);
      action = std::move(next->second);
      actions_.erase(next);
    }
    // The action runs without the lock, so it can call schedule or sleep without deadlocking on
    // mutex_.
    action();  // may schedule more, or sleep itself
    if (cut_short()) return;
  }
}

void VirtualClock::reset(std::uint32_t start_ticks) {
  std::lock_guard lock(mutex_);
  actions_.clear();
  scheduled_ = 0;
  elapsed_ = 0;
  raw_at_zero_ = start_ticks;
}

}  // namespace platform::detail
