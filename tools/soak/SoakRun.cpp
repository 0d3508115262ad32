#include "SoakRun.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>

#include "HeapInUse.h"
#include "KelvroResources.h"
#include "RandomPlayer.h"
#include "ReplayApply.h"
#include "ScreenWatch.h"
#include "platform/backend.h"
#include "platform/sim.h"
#include "shell/ProgramEntry.h"

namespace {

constexpr std::uint32_t FinishStepMs = 200;

// Everything the scheduled actions share. They run on whichever thread's
// sleep carries the virtual clock to them.
struct Soak {
  SoakOptions options;
  std::uint32_t playEndMs = 0;
  ScreenWatch watch;
  std::mutex lock;  // guards what follows
  RandomPlayer player;
  // The play so far, as a script, when a failure is to be kept. Written as
  // it goes, so that the soak's own memory stays flat, and a hang leaves it
  // behind too.
  std::ofstream played;
  SoakResult result;

  explicit Soak(const SoakOptions& given) : options(given), player(given.seed) {}
};

Soak* g_kept = nullptr;

void Apply(Soak& soak, const std::vector<ReplayEvent>& events) {
  for (const ReplayEvent& event : events) {
    {
      std::lock_guard guard(soak.lock);
      if (soak.played.is_open()) soak.played << WriteReplayEvent(event) << '\n';
    }
    platform::sim::schedule(event.time, [event] { ApplyReplayEvent(event, "."); });
  }
}

void Step(Soak& soak) {
  const std::uint32_t now = platform::sim::elapsed_ms();
  const SoakScreen screen = soak.watch.Screen();
  std::vector<ReplayEvent> events;
  std::uint32_t next = 0;
  {
    std::lock_guard guard(soak.lock);
    const bool finishing = now >= soak.playEndMs;
    events = finishing ? soak.player.Finish(screen, now) : soak.player.Play(screen, now);
    next = now + (finishing ? FinishStepMs : soak.player.NextPause());
  }
  Apply(soak, events);
  platform::sim::schedule(next, [&soak] { Step(soak); });
}

void MeasureHeap(Soak& soak, std::size_t SoakResult::*field) {
  const std::size_t bytes = HeapInUse();
  std::lock_guard guard(soak.lock);
  soak.result.*field = bytes;
}

void StopHung(Soak& soak) {
  std::lock_guard guard(soak.lock);
  std::printf("seed %llu: FAILED: still running %u virtual minutes after the play ended\n",
              static_cast<unsigned long long>(soak.options.seed), SoakHangLimitMs / 60000);
  if (soak.played.is_open()) soak.played.flush();
  std::fflush(stdout);
  std::_Exit(124);  // the program is stuck somewhere in its loops: no orderly way out
}

void CheckTheEnd(Soak& soak, int exitCode) {
  SoakResult& result = soak.result;
  result.exitCode = exitCode;
  result.endedAtMs = platform::sim::elapsed_ms();
  result.gamesStarted = soak.watch.GamesStarted();
  result.soundCommands = soak.watch.SoundCommands();
  if (exitCode != 0)
    result.faults.push_back("the program ended with status " + std::to_string(exitCode));
  if (result.endedAtMs < soak.playEndMs)
    result.faults.push_back("the program ended before the play was over");
  const std::size_t low = std::min(result.heapEarly, result.heapLate);
  const std::size_t high = std::max(result.heapEarly, result.heapLate);
  if (high - low > SoakHeapTolerance) result.faults.push_back("the heap moved by more than 1 MB");
}

}  // namespace

SoakResult RunSoak(const SoakOptions& options) {
  platform::use_backend(platform::Backend::sim);
  auto soak = std::make_unique<Soak>(options);
  if (!options.failureScript.empty()) {
    soak->played.open(options.failureScript);
    soak->played << "# a soak's random play, seed " << options.seed
                 << ", as kelvro-replay reads it\n";
  }
  soak->playEndMs = options.minutes * 60 * 1000;
  Soak& s = *soak;
  platform::sim::keep_wave_log(false);
  platform::sim::on_wave_event(
      [&s](const platform::sim::WaveEvent& event) { s.watch.Note(event); });
  platform::sim::schedule(0, [&s] { Step(s); });
  const std::uint32_t early = SoakEarlyHeapMs(options.minutes);
  platform::sim::schedule(early, [&s] { MeasureHeap(s, &SoakResult::heapEarly); });
  platform::sim::schedule(s.playEndMs, [&s] { MeasureHeap(s, &SoakResult::heapLate); });
  platform::sim::schedule(s.playEndMs + SoakHangLimitMs, [&s] { StopHung(s); });

  platform::Instance* instance = platform::program_instance("kelvro", KelvroResources());
  const int code = ProgramEntry(instance, nullptr, "", platform::ShowCommand::normal);
  CheckTheEnd(s, code);
  if (s.played.is_open()) s.played.close();
  // The sound listener and the actions still scheduled refer to the soak,
  // and sounds may still be closed as the process ends: it stays for the
  // life of the process.
  g_kept = soak.release();
  return g_kept->result;
}

std::uint32_t SoakEarlyHeapMs(std::uint32_t minutes) {
  return std::min<std::uint32_t>(10 * 60 * 1000, minutes * 60 * 1000 / 2);
}

std::string SoakSoundsLeftOpen() {
  return g_kept ? g_kept->watch.SoundsLeftOpen() : "";
}
