// The game on the real desktop.

#include <cstdio>

#include "KelvroResources.h"
#include "cli/CommandLine.h"
#include "platform/backend.h"
#include "shell/ProgramEntry.h"

int main(int argc, char** argv) {
  // Any argument goes to the command-line answerer and the game never opens; only a bare start
  // picks the SDL backend and plays.
  if (argc > 1) return AnswerCommandLine(argc, argv, stdout, stderr);
  platform::use_backend(platform::Backend::sdl);
  platform::Instance* instance = platform::program_instance("kelvro", KelvroResources());
  return ProgramEntry(instance, nullptr, "", platform::ShowCommand::normal);
}
