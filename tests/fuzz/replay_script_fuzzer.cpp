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

const char* KeyName(platform::Key key) {
  switch (key) {
    case platform::Key::space:
      return "space";
    case platform::Key::escape:
      return "escape";
    case platform::Key::left:
      return "left";
    case platform::Key::right:
      return "right";
    case platform::Key::up:
      return "up";
    case platform::Key::down:
      return "down";
  }
  std::abort();
}

std::string Written(const ReplayEvent& event) {
  std::string line = std::to_string(event.time) + " ";
  switch (event.kind) {
    case ReplayEvent::Kind::key_down:
      return line + "down " + KeyName(event.key);
    case ReplayEvent::Kind::key_up:
      return line + "up " + KeyName(event.key);
    case ReplayEvent::Kind::joystick:
      return line + "joy " + std::to_string(event.joystick.x) + " " +
             std::to_string(event.joystick.y) + " " + std::to_string(event.joystick.buttons);
    case ReplayEvent::Kind::unplug:
      return line + "joy none";
    case ReplayEvent::Kind::close:
      return line + "close";
    case ReplayEvent::Kind::shot:
      return line + "shot " + event.name;
  }
  std::abort();
}

bool Same(const ReplayEvent& a, const ReplayEvent& b) {
  return a.time == b.time && a.kind == b.kind && Written(a) == Written(b);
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
    text += Written(event) + "\n";
  }
  std::istringstream again(text);
  const ReplayScript reread = ParseReplayScript(again);
  Check(reread.error.empty() && reread.events.size() == script.events.size());
  for (std::size_t i = 0; i < script.events.size(); ++i) {
    Check(Same(reread.events[i], script.events[i]));
  }
  return 0;
}
