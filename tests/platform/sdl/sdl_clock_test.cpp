// The real clock: a sleep never ends early, by the tick counter or by the
// monotonic clock (game pacing subtracts ticks and trusts the sleep), and the
// counter counts milliseconds of that clock.

#include "sdl/sdl_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/clock.h"

namespace {

TEST(RealClock, SleepLastsAtLeastItsMillisecondsOnBothClocks) {
  for (std::uint32_t milliseconds : {0u, 1u, 7u, 26u}) {
    SCOPED_TRACE(milliseconds);
    const auto started = std::chrono::steady_clock::now();
    const std::uint32_t ticks = platform::tick_count();
    platform::sleep_ms(milliseconds);
    const std::uint32_t counted = platform::tick_count() - ticks;
    const auto measured = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    EXPECT_GE(counted, milliseconds);
    EXPECT_GE(measured.count(), milliseconds);
    // Read inside the measured span, so never more than it (and its rounding).
    EXPECT_LE(counted, measured.count() + 1);
  }
}

// What cuts a game's pause short when its window closes: the sleep lasts its
// time unless woken with its condition met, and then ends at once.
TEST(RealClock, AWakeableSleepEndsOnlyWhenWokenWithItsConditionMet) {
  using std::chrono::milliseconds;
  platform::detail::WakeableSleep sleep;
  std::atomic<bool> closing{false};
  const auto done = [&closing] { return closing.load(); };

  auto started = std::chrono::steady_clock::now();
  std::thread idle_waker([&sleep] {
    std::this_thread::sleep_for(milliseconds(20));
    sleep.wake();  // nothing to end the sleep for
  });
  sleep.sleep(120, done);
  idle_waker.join();
  EXPECT_GE(std::chrono::steady_clock::now() - started, milliseconds(120));

  started = std::chrono::steady_clock::now();
  std::thread closer([&] {
    std::this_thread::sleep_for(milliseconds(20));
    closing = true;
    sleep.wake();
  });
  sleep.sleep(5000, done);
  closer.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(2000));

  started = std::chrono::steady_clock::now();
  sleep.sleep(5000, done);  // closing already: no sleep at all
  EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(1000));
}

}  // namespace
