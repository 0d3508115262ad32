#pragma once

// What the soak learns of the running program from its sounds alone: which
// screen is up (each screen opens its own music), how many games were
// started, and whether every sound opened was closed again.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/sim.h"

enum class SoakScreen { starting, title, play, ending };

struct SoundTally {
  int opened = 0;
  int closed = 0;
};

class ScreenWatch {
 public:
  void Note(const platform::sim::WaveEvent& event);

  SoakScreen Screen();
  int GamesStarted();
  std::uint64_t SoundCommands();
  // "NAME opened A times, closed B times" for each sound left open; empty
  // when every one was closed.
  std::string SoundsLeftOpen();

 private:
  std::mutex lock_;
  SoakScreen screen_ = SoakScreen::starting;
  int gamesStarted_ = 0;
  std::uint64_t soundCommands_ = 0;
  std::map<std::string, SoundTally> tallies_;
};
