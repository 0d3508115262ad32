#pragma once

// Inputs that carry the player from the start of each stage to a goal cell,
// found with kelvro-trace (which runs the same player steps as a game, frame
// by frame). They live as data in tests/replays/routes/stage<N>.input, in
// kelvro-trace's input format: one line a frame with the keys held, the last
// line the frame whose hook reaches the goal.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "GameTimeline.h"

struct StageRoute {
  KeyRuns keys;
  int goalFrame = 0;
};

inline std::string RouteFileOfStage(int stage) {
  return std::string(KELVRO_ROUTES_DIR) + "/stage" + std::to_string(stage) + ".input";
}

// Reads a route file into runs of frames with the same keys; an unreadable
// file gives an empty route, which the tests using it report as a miss.
inline StageRoute ReadStageRoute(const std::string& path) {
  StageRoute route;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const std::string keys = line.empty() ? "-" : line;
    if (!route.keys.empty() && route.keys.back().second == keys)
      ++route.keys.back().first;
    else
      route.keys.push_back({1, keys});
    ++route.goalFrame;
  }
  return route;
}

inline const StageRoute& RouteOfStage(int stage) {
  static const StageRoute routes[6] = {
      ReadStageRoute(RouteFileOfStage(0)), ReadStageRoute(RouteFileOfStage(1)),
      ReadStageRoute(RouteFileOfStage(2)), ReadStageRoute(RouteFileOfStage(3)),
      ReadStageRoute(RouteFileOfStage(4)), ReadStageRoute(RouteFileOfStage(5)),
  };
  return routes[stage];
}

// A game that clears every stage along its route, its first attempt at
// `firstAttempt`: when each stage's start card went up, when its hook
// reached the goal, and when the ending begins.
struct ClearedGame {
  std::vector<std::uint32_t> attempts;
  std::vector<std::uint32_t> goals;
  std::uint32_t ending = 0;
};

inline ClearedGame ClearAllStages(ReplayInput& input, std::uint32_t firstAttempt) {
  ClearedGame game;
  std::uint32_t attempt = firstAttempt;
  for (int stage = 0; stage < 6; ++stage) {
    const StageRoute& route = RouteOfStage(stage);
    game.attempts.push_back(attempt);
    game.goals.push_back(FrameTop(attempt, route.goalFrame));
    HoldKeys(input, attempt, route.keys);
    attempt = AfterGoal(attempt, route.goalFrame);
  }
  game.ending = attempt;
  return game;
}
