#include "web/web_sound_files.h"

#include <emscripten.h>

#include <chrono>
#include <thread>

namespace platform::detail {
namespace {

enum FileState { kFetching = 0, kArrived = 1, kNotComing = 2 };

constexpr auto kPollInterval = std::chrono::milliseconds(5);

int file_state(const std::string& name) {
  return MAIN_THREAD_EM_ASM_INT({ return Module.kelvroDesktop.soundFileState(UTF8ToString($0)); },
                                name.c_str());
}

}  // namespace

void await_sound_file(const std::string& name) {
  // The page's thread cannot block, so this side asks again until it knows.
  while (file_state(name) == kFetching)
    std::this_thread::sleep_for(kPollInterval);
}

}  // namespace platform::detail
