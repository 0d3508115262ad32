/*
 * Expands a route event into timed key events. It reads a trace file of per-frame key states with
 * ParseTraceInput and emits, for each frame, a down or up event for each of six keys.
 */
#include "ReplayRoute.h"

#include <fstream>

#include "TraceInput.h"

namespace {

// A frame of play, as the game loop waits it.
constexpr std::uint32_t FrameMilliseconds = 26;

// Every key gets an event in every frame, not only when it changes, so a key released in the trace
// is released here too.
void HoldFrame(const FrameKeys& keys, std::uint32_t at, std::vector<ReplayEvent>& events) {
  const std::pair<platform::Key, bool> held[] = {
      {platform::Key::space, keys.fire},  {platform::Key::left, keys.left},
      {platform::Key::right, keys.right}, {platform::Key::up, keys.up},
      {platform::Key::down, keys.down},   {platform::Key::escape, keys.escape},
  };
  for (const auto& [key, down] : held) {
    ReplayEvent event;
    event.time = at;
    event.kind = down ? ReplayEvent::Kind::key_down : ReplayEvent::Kind::key_up;
    event.key = key;
    events.push_back(event);
  }
}

}  // namespace

// If the file is missing or fails to parse, *error is set and the list comes back empty, so error
// must point to a string.
std::vector<ReplayEvent> RouteKeyEvents(const ReplayEvent& route, const std::string& folder,
                                        std::string* error) {
  const std::string path = folder + "/" + route.name;
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the route " + path;
    return {};
  }
  const TraceInput input = ParseTraceInput(in);
  if (!input.error.empty()) {
    *error = path + ": " + input.error;
    return {};
  }
  std::vector<ReplayEvent> events;
  std::uint32_t at = route.time;
  // Frame i starts at route.time + 26 * i. Example: three frames from 1000 give events at 1000,
  // 1026 and 1052.
  for (const FrameKeys& keys : input.frames) {
    HoldFrame(keys, at, events);
    at += FrameMilliseconds;
  }
  // One more frame of FrameKeys{} follows the last one, at 1078 in the example, so the key states
  // after the route are those of a default frame.
  HoldFrame(FrameKeys{}, at, events);
  return events;
}
