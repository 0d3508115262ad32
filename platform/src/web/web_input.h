#pragma once

// The page's keyboard, focus and gamepads into the key and pad snapshots.
// The browser delivers these on the page's own thread; the game thread reads
// the snapshots.

#include "common/input_snapshot.h"

namespace platform::detail {

class PageInput {
 public:
  PageInput(KeySnapshot& keys, PadSnapshot& pad) : keys_(keys), pad_(pad) {}

  // From any thread, once: starts listening on the page.
  void listen();

  // Page thread: the first connected gamepad, sampled now.
  void sample_pad();

  KeySnapshot& keys() { return keys_; }

 private:
  KeySnapshot& keys_;
  PadSnapshot& pad_;
};

}  // namespace platform::detail
