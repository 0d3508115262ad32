#pragma once

#include <cstdint>

// The soak's random numbers: a small generator of its own, so that a seed
// plays the same game with every standard library and on every machine.
struct SoakDice {
  std::uint64_t state = 0;

  explicit SoakDice(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 to limit - 1.
  std::uint32_t Below(std::uint32_t limit) { return static_cast<std::uint32_t>(Next() % limit); }
};
