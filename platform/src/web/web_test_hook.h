#pragma once

// What the browser tests can ask of a page that carries a `kelvroTest`
// object (an ordinary page has none, and then nothing here does anything):
//  - scripted keys, frame by frame, as the simulated desktop feeds them: a
//    list of routes, each a list of key masks (bit n for platform::Key n),
//    one mask per frame. Key events in a browser cannot be placed on frames
//    reliably, so the game's own pictures count the frames: a wait of 1.5 s
//    or more (a stage's start card) starts the next route with its first
//    frame, every picture put on the window moves to the next frame (a frame
//    of play reads its input, then puts one picture up), and after the last
//    frame the keyboard counts again. Pictures count where waits would not:
//    a frame that ran late does not wait;
//  - a notice to the page whenever the game thread begins a wait of 400 ms
//    or more, so the test can read the canvas while a picture stands still,
//    with the keys and the joystick as the game reads them at that moment.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input.h"

namespace platform::detail {

// The controls as the game thread reads them.
struct ControlsSeen {
  std::uint32_t keys = 0;  // bit n: Key n held
  int joystick_result = kJoystickUnplugged;
  JoystickState joystick;
};

class PageTestHook {
 public:
  // Window thread, once: takes the page's routes.
  void load();

  // Game thread, as a wait begins; `seen` reads the controls when the page
  // is to hear of the wait.
  template <typename ReadControls>
  void on_sleep(std::uint32_t milliseconds, ReadControls seen) {
    if (!enabled_) return;
    if (milliseconds >= kStillPictureWait) notify_still(milliseconds, seen());
    if (milliseconds >= kStartCardWait) start_route();
  }

  // The thread that draws, after a picture went onto the window.
  void on_picture();

  // The scripted state of `key`, or nothing while no route runs.
  std::optional<bool> key_down(Key key) const;

 private:
  static constexpr std::uint32_t kStillPictureWait = 400;
  static constexpr std::uint32_t kStartCardWait = 1500;

  void notify_still(std::uint32_t milliseconds, const ControlsSeen& seen);
  void start_route();
  void publish();

  bool enabled_ = false;
  std::vector<std::vector<std::uint32_t>> routes_;
  std::size_t next_route_ = 0;
  const std::vector<std::uint32_t>* route_ = nullptr;  // the running one
  std::size_t frame_ = 0;
  // The running route's keys for this frame; bit 31 while a route runs.
  std::atomic<std::uint32_t> scripted_{0};
};

}  // namespace platform::detail
