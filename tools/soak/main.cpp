// kelvro-soak [--minutes M] [--seeds FIRST[-LAST]] [--keep-failures DIR]
//
// Random play of the whole program on the simulated desktop, one process per
// seed (default: seed 1 for 60 virtual minutes). Each run must end with
// status 0 when it is left, close every sound it opened, keep its heap
// within 1 MB between ten minutes and the end, and never hang. Prints one
// line of figures per seed and a summary; exits 1 when any seed failed.
// With --keep-failures, a failed seed's play is kept as DIR/soak-seed-N.replay
// for kelvro-replay.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SoakRun.h"

namespace {

struct Arguments {
  std::uint32_t minutes = 60;
  std::uint64_t firstSeed = 1;
  std::uint64_t lastSeed = 1;
  std::string keepFailures;
};

bool ParseCount(const char* text, std::uint64_t limit, std::uint64_t* value) {
  char* end = nullptr;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  if (*text < '0' || *text > '9' || *end != '\0' || parsed > limit) return false;
  *value = parsed;
  return true;
}

bool ParseSeeds(const std::string& text, Arguments& arguments) {
  const std::size_t dash = text.find('-');
  const std::string first = text.substr(0, dash);
  const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
  return ParseCount(first.c_str(), ~0ull, &arguments.firstSeed) &&
         ParseCount(last.c_str(), ~0ull, &arguments.lastSeed) &&
         arguments.firstSeed <= arguments.lastSeed;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return false;
    const std::string option = argv[i], value = argv[i + 1];
    std::uint64_t minutes = 0;
    if (option == "--minutes" && ParseCount(value.c_str(), 70000, &minutes) && minutes > 0) {
      arguments.minutes = static_cast<std::uint32_t>(minutes);
    } else if (option == "--seeds" && ParseSeeds(value, arguments)) {
    } else if (option == "--keep-failures" && !value.empty()) {
      arguments.keepFailures = value;
    } else {
      return false;
    }
  }
  return true;
}

// Where a seed's play is kept; empty when it is not.
std::string ScriptPath(const Arguments& arguments, std::uint64_t seed) {
  if (arguments.keepFailures.empty()) return "";
  return arguments.keepFailures + "/soak-seed-" + std::to_string(seed) + ".replay";
}

std::uint64_t g_seed = 0;
bool g_soaked = false;  // in a child that ran its seed

// Runs after the process's objects are gone, the game's sounds with them.
__attribute__((destructor)) void CheckSoundsClosedAtExit() {
  if (!g_soaked) return;
  const std::string open = SoakSoundsLeftOpen();
  if (open.empty()) return;
  std::printf("seed %llu: FAILED: sounds left open at exit: %s\n",
              static_cast<unsigned long long>(g_seed), open.c_str());
  std::fflush(stdout);
  _exit(1);
}

// In the child: one seed, its figures, and a status of 1 for any fault.
[[noreturn]] void SoakOneSeed(const Arguments& arguments, std::uint64_t seed) {
  SoakOptions options;
  options.seed = seed;
  options.minutes = arguments.minutes;
  options.failureScript = ScriptPath(arguments, seed);
  const auto started = std::chrono::steady_clock::now();
  g_seed = seed;
  g_soaked = true;
  const SoakResult result = RunSoak(options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "seed %llu: %u virtual minutes in %.1f s, %d games, %llu sound commands, heap %zu KB at "
      "%u min and %zu KB at the end, exit %d\n",
      static_cast<unsigned long long>(seed), result.endedAtMs / 60000, seconds, result.gamesStarted,
      static_cast<unsigned long long>(result.soundCommands), result.heapEarly / 1024,
      SoakEarlyHeapMs(options.minutes) / 60000, result.heapLate / 1024, result.exitCode);
  for (const std::string& fault : result.faults) {
    std::printf("seed %llu: FAILED: %s\n", static_cast<unsigned long long>(seed), fault.c_str());
  }
  std::fflush(stdout);
  std::exit(result.faults.empty() ? 0 : 1);
}

bool SeedPassed(const Arguments& arguments, std::uint64_t seed) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("kelvro-soak: fork");
    return false;
  }
  if (child == 0) SoakOneSeed(arguments, seed);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    // Only a failure's play is worth keeping.
    const std::string script = ScriptPath(arguments, seed);
    if (!script.empty()) std::remove(script.c_str());
    return true;
  }
  // A sanitizer's report, a leak or a crash ends the child without a word of ours.
  if (WIFSIGNALED(status)) {
    std::printf("seed %llu: FAILED: ended by signal %d\n", static_cast<unsigned long long>(seed),
                WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 1) {
    std::printf("seed %llu: FAILED: exit status %d\n", static_cast<unsigned long long>(seed),
                WEXITSTATUS(status));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::fprintf(stderr,
                 "usage: kelvro-soak [--minutes M] [--seeds FIRST[-LAST]] [--keep-failures DIR]\n");
    return 2;
  }
  std::uint64_t failed = 0;
  for (std::uint64_t seed = arguments.firstSeed;; ++seed) {
    if (!SeedPassed(arguments, seed)) ++failed;
    if (seed == arguments.lastSeed) break;
  }
  const std::uint64_t seeds = arguments.lastSeed - arguments.firstSeed + 1;
  std::printf("%llu of %llu seeds passed, %u virtual minutes each\n",
              static_cast<unsigned long long>(seeds - failed),
              static_cast<unsigned long long>(seeds), arguments.minutes);
  return failed == 0 ? 0 : 1;
}
