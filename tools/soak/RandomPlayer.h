#pragma once

// A seeded random player for the soak: keys and the pad held and released at
// random, Space often enough to start games, Escape in play now and then;
// and at the end a close, or Escape on the title, to leave the program.
//
// Escape in play is always pressed with Space held, and Space stays held
// until Escape is up again: should the game end on that very frame, the
// title sees fire before Escape and starts a new game rather than quitting,
// so only the end of the run ever leaves the program.

#include <cstdint>
#include <vector>

#include "ReplayScript.h"
#include "ScreenWatch.h"
#include "SoakDice.h"

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed);

  // What to do from `now` on, each event at its own time; and how long to
  // wait before asking again.
  std::vector<ReplayEvent> Play(SoakScreen screen, std::uint32_t now);
  std::vector<ReplayEvent> Finish(SoakScreen screen, std::uint32_t now);
  std::uint32_t NextPause();

  bool endsWithClose = false;

 private:
  void Toggle(platform::Key key, std::uint32_t at, std::vector<ReplayEvent>& events);
  void Press(platform::Key key, bool down, std::uint32_t at, std::vector<ReplayEvent>& events);
  void TapEscapeInPlay(std::uint32_t now, std::vector<ReplayEvent>& events);
  void MovePad(std::uint32_t now, std::vector<ReplayEvent>& events);
  std::uint32_t PadPosition();

  SoakDice dice;
  bool held[6] = {};
  bool padPlugged = false;
  bool finishing = false;
  std::uint32_t escapeUpAt = 0;
};
