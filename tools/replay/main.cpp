// kelvro-replay SCRIPT OUTDIR [LIMIT_MS]
//
// Runs the game's own entry on the simulated desktop with the script's
// input, printing "TIME sound FILE COMMAND" for every sound command and
// "TIME exit CODE" at the end; its exit status is the program's. After a
// scripted close has been handled it prints "TIME closed PRESENTS", and
// before the exit line "TIME presents PRESENTS", PRESENTS being how often the
// window's picture had changed by then. A run that
// does not end by LIMIT_MS (default one hour of virtual time) is stopped
// with status 124. Bad arguments or script lines give status 2.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "KelvroResources.h"
#include "ReplayApply.h"
#include "ReplayRoute.h"
#include "ReplayScript.h"
#include "platform/backend.h"
#include "platform/sim.h"
#include "shell/ProgramEntry.h"

namespace {

constexpr std::uint32_t kOneHour = 60 * 60 * 1000;
std::string g_out_dir;

int Usage(const char* why) {
  std::fprintf(stderr, "kelvro-replay: %s\nusage: kelvro-replay SCRIPT OUTDIR [LIMIT_MS]\n", why);
  return 2;
}

std::string ScriptFolder(const std::string& script) {
  const std::size_t slash = script.rfind('/');
  return slash == std::string::npos ? "." : script.substr(0, slash);
}

void PrintPresents(const char* when) {
  std::printf("%u %s %llu\n", platform::sim::elapsed_ms(), when,
              static_cast<unsigned long long>(platform::sim::present_count()));
  std::fflush(stdout);
}

void Apply(const ReplayEvent& event) {
  ApplyReplayEvent(event, g_out_dir);
  if (event.kind == ReplayEvent::Kind::close) PrintPresents("closed");
}

void PrintSound(const platform::sim::WaveEvent& event) {
  std::printf("%u sound %s %s\n", event.time_ms, event.file.c_str(), event.command.c_str());
  std::fflush(stdout);
}

void StopAtTheLimit() {
  std::printf("%u exit 124\n", platform::sim::elapsed_ms());
  std::fflush(stdout);
  std::_Exit(124);  // the game thread is somewhere in its loop: no orderly way out
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return Usage("wrong number of arguments");
  std::uint32_t limit = kOneHour;
  if (argc == 4) {
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(argv[3], &end, 10);
    if (*argv[3] == '\0' || *end != '\0' || errno || value > 0xFFFFFFFFul) {
      return Usage("LIMIT_MS must be a number of milliseconds");
    }
    limit = static_cast<std::uint32_t>(value);
  }
  std::ifstream in(argv[1]);
  if (!in) return Usage((std::string("cannot read ") + argv[1]).c_str());
  const ReplayScript script = ParseReplayScript(in);
  if (!script.error.empty()) {
    std::fprintf(stderr, "kelvro-replay: %s: %s\n", argv[1], script.error.c_str());
    return 2;
  }
  g_out_dir = argv[2];

  platform::use_backend(platform::Backend::sim);
  platform::sim::on_wave_event(PrintSound);
  for (const ReplayEvent& event : script.events) {
    if (event.kind != ReplayEvent::Kind::route) {
      platform::sim::schedule(event.time, [event] { Apply(event); });
      continue;
    }
    std::string error;
    const std::vector<ReplayEvent> keys = RouteKeyEvents(event, ScriptFolder(argv[1]), &error);
    if (!error.empty()) {
      std::fprintf(stderr, "kelvro-replay: %s: %s\n", argv[1], error.c_str());
      return 2;
    }
    for (const ReplayEvent& key : keys) {
      platform::sim::schedule(key.time, [key] { Apply(key); });
    }
  }
  platform::sim::schedule(limit, StopAtTheLimit);

  platform::Instance* instance = platform::program_instance("kelvro", KelvroResources());
  const int code = ProgramEntry(instance, nullptr, "", platform::ShowCommand::normal);
  PrintPresents("presents");
  std::printf("%u exit %d\n", platform::sim::elapsed_ms(), code);
  return code;
}
