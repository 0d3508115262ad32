#pragma once

// The wave player on Web Audio. The page plays; whether a voice is playing is
// kept here, in memory both sides share: a play raises the voice's play
// count, and the voice counts as playing until its end count catches up. The
// page raises the end count when the sound runs out, at once when it cannot
// play it (no sound started yet, the sound not decoded yet); a stop raises it
// here at once. Counts only grow, so a late end of an earlier play never ends
// a later one.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

#include "common/backend_interface.h"

namespace platform::detail {

class PageVoices {
 public:
  int open(const VoiceSource& source, std::uint32_t* voice);
  int play(std::uint32_t voice);
  int playing(std::uint32_t voice, int* playing);
  int stop(std::uint32_t voice);
  int close(std::uint32_t voice);

 private:
  struct Counts {
    std::atomic<std::int32_t> plays{0};
    std::atomic<std::int32_t> ends{0};  // the page writes it too
    bool open = false;
  };
  Counts* find(std::uint32_t voice);  // under mutex_

  std::mutex mutex_;
  // Voice n is entry n - 1. Entries stay where they are for the whole run:
  // the page may still write an end count after the voice was closed.
  std::deque<Counts> voices_;
  int audio_ = -1;  // whether the browser has Web Audio; -1 until asked
};

}  // namespace platform::detail
