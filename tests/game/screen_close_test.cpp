// Closing the window at every screen and in every wait, the whole program
// run through the replay tool. Wherever the game is, the program ends with
// status 0 within 200 ms of virtual time after the close, and nothing is
// drawn or played once the close has been handled.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "GameTimeline.h"
#include "ReplayRun.h"
#include "StageRoutes.h"

namespace {

constexpr std::uint32_t kCloseToExitAtMost = 200;

struct CloseCase {
  const char* name;
  // Scripts the input that brings the game to the screen; returns the
  // moment of the close.
  std::uint32_t (*script)(ReplayInput&);
};

void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.name;
}

const int kGoal = RouteOfStage(0).goalFrame;

// The splash early in its wipe, late in the wipe, and in its last hold.
std::uint32_t EarlyInTheLogoSplash(ReplayInput&) {
  return 300;
}
std::uint32_t InTheLogoSplashsWipe(ReplayInput&) {
  return 555;
}
std::uint32_t InTheLogoSplashsLastHold(ReplayInput&) {
  return 1800;
}

std::uint32_t OnTheFirstTitle(ReplayInput&) {
  return kSplashEnd + 3000 + 7;  // in its long wait for the logo
}

std::uint32_t OnTheTitleAfterAGame(ReplayInput& input) {
  StartFirstGame(input);
  return kTitleAfterGameOver + 20 * kTitleStep + 11;
}

std::uint32_t DuringTheStartCard(ReplayInput& input) {
  StartFirstGame(input);
  return kFirstGame + 500;
}

std::uint32_t DuringPlay(ReplayInput& input) {
  StartFirstGame(input);
  return FrameTop(kFirstGame, 20) + 5;
}

std::uint32_t DuringTheClearBanner(ReplayInput& input) {
  StartFirstGame(input);
  HoldKeys(input, kFirstGame, RouteOfStage(0).keys);
  return FrameEnd(kFirstGame, kGoal + 10) - 10;
}

std::uint32_t DuringThePauseAfterAClear(ReplayInput& input) {
  StartFirstGame(input);
  HoldKeys(input, kFirstGame, RouteOfStage(0).keys);
  return AfterGoal(kFirstGame, kGoal) - 500;
}

std::uint32_t DuringTheSecondStartCard(ReplayInput& input) {
  StartFirstGame(input);
  HoldKeys(input, kFirstGame, RouteOfStage(0).keys);
  return AfterGoal(kFirstGame, kGoal) + 1999;
}

std::uint32_t DuringThePauseAfterAFall(ReplayInput& input) {
  StartFirstGame(input);
  return AfterFall(kFirstGame, kFramesToFall) - 500;
}

std::uint32_t DuringThePauseAfterTheLastFall(ReplayInput& input) {
  StartFirstGame(input);
  return kGameOver - 999;
}

std::uint32_t DuringTheGameOverScreen(ReplayInput& input) {
  StartFirstGame(input);
  return kGameOver + 500;
}

std::uint32_t DuringThePauseAfterTheSixthClear(ReplayInput& input) {
  StartFirstGame(input);
  return ClearAllStages(input, kFirstGame).ending - 500;
}

std::uint32_t DuringTheEnding(ReplayInput& input) {
  StartFirstGame(input);
  return ClearAllStages(input, kFirstGame).ending + 10 * kTitleStep + 15;
}

std::uint32_t DuringTheEndingsFirstWaitForARelease(ReplayInput& input) {
  StartFirstGame(input);
  const std::uint32_t ending = ClearAllStages(input, kFirstGame).ending;
  // Fire held from the last pause on: the ending waits for its release,
  // and must not open or play its music, nor draw, after the close.
  input.At(ending - 100, "down space");
  return ending + 200;
}

std::uint32_t DuringTheEndingsLastWaitForARelease(ReplayInput& input) {
  StartFirstGame(input);
  const std::uint32_t ending = ClearAllStages(input, kFirstGame).ending;
  // Fire pressed during the scroll and held: the screen waits for its release.
  input.At(ending + 5 * kTitleStep + 3, "down space");
  return ending + 20 * kTitleStep;
}

class CloseTest : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseTest, EndsTheProgramAtOnceWithStatusZeroDrawingAndPlayingNothingMore) {
  ReplayInput input;
  const std::uint32_t closeAt = GetParam().script(input);
  input.At(closeAt, "close");
  const ReplayOutcome run = RunReplay(input, closeAt + 10000);

  EXPECT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.exitTime.has_value()) << run.output;
  ASSERT_TRUE(run.closedAt.has_value()) << run.output;
  EXPECT_GE(*run.exitTime, closeAt);
  EXPECT_LE(*run.exitTime - closeAt, kCloseToExitAtMost) << run.output;
  EXPECT_EQ(run.presentsAtExit, run.presentsAtClose) << "drawn after the close:\n" << run.output;
  for (const SoundCommand& sound : run.SoundsAfterClose()) {
    EXPECT_TRUE(sound.command == "stop" || sound.command == "close")
        << sound.file << " " << sound.command << " after the close:\n"
        << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CloseTest,
    testing::Values(CloseCase{"EarlyInTheLogoSplash", EarlyInTheLogoSplash},
                    CloseCase{"InTheLogoSplashsWipe", InTheLogoSplashsWipe},
                    CloseCase{"InTheLogoSplashsLastHold", InTheLogoSplashsLastHold},
                    CloseCase{"FirstTitle", OnTheFirstTitle},
                    CloseCase{"TitleAfterAGame", OnTheTitleAfterAGame},
                    CloseCase{"StartCard", DuringTheStartCard},
                    CloseCase{"SecondStartCard", DuringTheSecondStartCard},
                    CloseCase{"Play", DuringPlay}, CloseCase{"ClearBanner", DuringTheClearBanner},
                    CloseCase{"PauseAfterAClear", DuringThePauseAfterAClear},
                    CloseCase{"PauseAfterAFall", DuringThePauseAfterAFall},
                    CloseCase{"PauseAfterTheLastFall", DuringThePauseAfterTheLastFall},
                    CloseCase{"GameOver", DuringTheGameOverScreen},
                    CloseCase{"PauseAfterTheSixthClear", DuringThePauseAfterTheSixthClear},
                    CloseCase{"Ending", DuringTheEnding},
                    CloseCase{"EndingsFirstWaitForARelease", DuringTheEndingsFirstWaitForARelease},
                    CloseCase{"EndingsLastWaitForARelease", DuringTheEndingsLastWaitForARelease}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
