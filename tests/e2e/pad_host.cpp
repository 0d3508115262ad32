// The game on the real desktop with a controller in the test's hands: it
// runs as the program does, while a helper thread takes commands from
// standard input, one a line, and does them to a controller that SDL treats
// as plugged in:
//
//   plug          a controller plugged in (nothing held)
//   press A       A held (fire)            release A   let go
//   unplug        the controller pulled out
//
// The end of the input pulls the controller out; the game ends as a player
// ends it.

#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "KelvroResources.h"
#include "platform/backend.h"
#include "sdl/testing/sdl_fake_devices.h"
#include "shell/ProgramEntry.h"

namespace {

using platform::testing::FakePad;
using platform::testing::PadControl;

void Obey(const std::string& command, std::unique_ptr<FakePad>& pad) {
  if (command == "plug") {
    pad = std::make_unique<FakePad>();
  } else if (command == "unplug") {
    pad.reset();
  } else if ((command == "press A" || command == "release A") && pad) {
    pad->set(PadControl::a, command == "press A");
  } else {
    std::cerr << "pad host: cannot do '" << command << "'\n";
  }
}

void TakeCommands() {
  std::unique_ptr<FakePad> pad;
  for (std::string line; std::getline(std::cin, line);)
    Obey(line, pad);
}

}  // namespace

int main(int, char**) {
  platform::use_backend(platform::Backend::sdl);
  std::thread(TakeCommands).detach();
  platform::Instance* instance = platform::program_instance("kelvro", KelvroResources());
  return ProgramEntry(instance, nullptr, "", platform::ShowCommand::normal);
}
