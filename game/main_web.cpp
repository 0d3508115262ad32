// The game in a browser page (the WebAssembly build).

#include "KelvroResources.h"
#include "platform/backend.h"
#include "shell/ProgramEntry.h"

int main(int, char**) {
  platform::use_backend(platform::Backend::web);
  platform::Instance* instance = platform::program_instance("kelvro", KelvroResources());
  return ProgramEntry(instance, nullptr, "", platform::ShowCommand::normal);
}
