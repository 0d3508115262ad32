// Any text through the replay script reader. A script it accepts is written
// back out in the documented form and must read back as the same events; a
// script it refuses must say which line.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ReplayScript.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Same(const ReplayEvent& a, const ReplayEvent& b) {
  return a.time == b.time && a.kind == b.kind && a.key == b.key && a.name == b.name &&
         a.joystick.x == b.joystick.x && a.joystick.y == b.joystick.y &&
         a.joystick.buttons == b.joystick.buttons;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const ReplayScript script = ParseReplayScript(in);
  if (!script.error.empty()) {
    Check(script.error.rfind("line ", 0) == 0);
    return 0;
  }
  std::string text;
  for (const ReplayEvent& event : script.events) {
    if (event.kind == ReplayEvent::Kind::shot) {
      Check(!event.name.empty() && event.name.find('/') == std::string::npos);
      Check(event.name != "." && event.name != "..");
    }
    text += WriteReplayEvent(event) + "\n";
  }
  std::istringstream again(text);
  const ReplayScript reread = ParseReplayScript(again);
  Check(reread.error.empty() && reread.events.size() == script.events.size());
  for (std::size_t i = 0; i < script.events.size(); ++i) {
    Check(Same(reread.events[i], script.events[i]));
  }
  return 0;
}
