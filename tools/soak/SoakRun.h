#pragma once

// One soak: the program's own entry on the simulated desktop, played by a
// RandomPlayer for a number of virtual minutes and then left, with what a
// player's machine would care about measured on the way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ReplayScript.h"

struct SoakOptions {
  std::uint64_t seed = 1;
  std::uint32_t minutes = 60;
  // Where the played script goes, as it is played; none if empty.
  std::string failureScript;
};

struct SoakResult {
  int exitCode = -1;
  std::uint32_t endedAtMs = 0;
  int gamesStarted = 0;
  std::uint64_t soundCommands = 0;
  std::size_t heapEarly = 0;  // at SoakEarlyHeapMs
  std::size_t heapLate = 0;   // at the end of the play, before leaving
  std::vector<std::string> faults;
};

// How far the heap may move between the two measurements.
constexpr std::size_t SoakHeapTolerance = 1024 * 1024;

// A run that has not ended this long after its play is over is stopped with
// status 124, after saying so: something waits for ever.
constexpr std::uint32_t SoakHangLimitMs = 10 * 60 * 1000;

SoakResult RunSoak(const SoakOptions& options);

// When the first heap measurement is taken: ten virtual minutes in, or half
// the run if that is shorter.
std::uint32_t SoakEarlyHeapMs(std::uint32_t minutes);

// After a soak: each sound opened and not closed, with its counts; empty when
// every one was closed. The game keeps its effect sounds for the life of the
// process, so this is asked once the process's objects are gone.
std::string SoakSoundsLeftOpen();
