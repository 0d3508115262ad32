/*
 * Carries out one replay event on the simulated platform: a key press or release, a joystick plug
 * or unplug, a close request, or a screenshot of the simulated screen encoded as a 24-bit BMP.
 */
#include "ReplayApply.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/bmp.h"
#include "platform/sim.h"

namespace {

void WriteShot(const std::string& path) {
  const platform::BitmapSize size = platform::sim::screen_size();
  const std::vector<std::uint8_t> file =
      platform::encode_bmp24(size.width, size.height, platform::sim::screen_pixels());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // A failed write is reported on stderr, but the replay carries on.
  if (!out) std::fprintf(stderr, "kelvro-replay: cannot write %s\n", path.c_str());
}

}  // namespace

void ApplyReplayEvent(const ReplayEvent& event, const std::string& shotFolder) {
  switch (event.kind) {
    case ReplayEvent::Kind::key_down:
    case ReplayEvent::Kind::key_up:
      // One call serves both cases: the key is held when the event is key_down and released
      // otherwise.
      platform::sim::set_key(event.key, event.kind == ReplayEvent::Kind::key_down);
      break;
    case ReplayEvent::Kind::joystick:
      platform::sim::plug_joystick(event.joystick);
      break;
    case ReplayEvent::Kind::unplug:
      platform::sim::unplug_joystick();
      break;
    case ReplayEvent::Kind::close:
      platform::sim::request_close();
      break;
    case ReplayEvent::Kind::shot:
      // The name is used as it stands, so the shot lands directly in shotFolder unless the name
      // contains its own separators.
      WriteShot(shotFolder + "/" + event.name + ".bmp");
      break;
    case ReplayEvent::Kind::route:
      break;  // read into key events when the script is loaded
  }
}
