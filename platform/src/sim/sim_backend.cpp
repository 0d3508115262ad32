// The simulated desktop as the program sees it: a virtual clock, a window
// in memory, scripted input and a wave player that plays in virtual time.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/backend_factories.h"
#include "common/message_queue.h"
#include "common/window_internal.h"
#include "platform/wave.h"
#include "sim/sim_world.h"

namespace platform::detail {
namespace {

// Set only while a SimBackend exists; sim_world reads it so the controls of the simulated desktop
// reach the same world as the backend.
SimWorld* g_world = nullptr;

class SimBackend final : public BackendImpl {
 public:
  SimBackend() { g_world = &world_; }
  ~SimBackend() override { g_world = nullptr; }

  std::uint32_t ticks() override { return world_.clock.ticks(); }
  void sleep(std::uint32_t milliseconds) override { world_.clock.sleep(milliseconds); }
  // A close comes from a scheduled action, on the sleeping thread itself:
  // the clock stops at the action's time.
  void sleep_unless_closing(std::uint32_t milliseconds, const Window& window) override {
    world_.clock.sleep(milliseconds, [&window] { return window_closing(&window); });
  }
  void window_begins_closing() override {}

  bool open_window(Window&, std::string&) override {
    std::lock_guard lock(world_.window_mutex);
    // Records the thread that opened a window; on_window_thread compares against it to decide
    // whose waits are counted.
    world_.window_thread = std::this_thread::get_id();
    return true;
  }
  void show_window(Window&, bool) override {}
  void close_window(Window&) override {}
  // Nothing is drawn; the count is what present_count reports.
  void screen_changed(Window&) override { ++world_.presents; }

  void wait_for_events(MessageQueue& queue) override {
    // Marking the wait before blocking lets request_close see that the window thread has taken
    // every queued message.
    world_.window_thread_waits();
    queue.wait_until_not_empty();
    world_.window_thread_resumes();
  }
  // The queue's own condition variable wakes wait_for_events.
  void wake() override {}

  void thread_wait_begins() override {
    // Only the window thread's waits count toward the settling that request_close waits for; waits
    // on other threads change nothing.
    if (on_window_thread()) world_.window_thread_waits();
  }
  void thread_wait_ends() override {
    if (on_window_thread()) world_.window_thread_resumes();
  }

  bool key_down(Key key) override {
    // An unfocused desktop reports every key up, whatever was set with set_key.
    return world_.focused && world_.keys[static_cast<std::size_t>(key)];
  }

  int read_joystick(unsigned index, JoystickState* state) override {
    // Only one pad, at index 0; its state is copied under the lock, against a plug or unplug on
    // the test thread.
    if (index != 0) return kJoystickBadIndex;
    std::lock_guard lock(world_.joystick_mutex);
    if (!world_.joystick) return kJoystickUnplugged;
    *state = *world_.joystick;
    return kJoystickOk;
  }

  int open_voice(const VoiceSource& source, std::uint32_t* voice) override;
  int play_voice(std::uint32_t voice) override;
  int voice_playing(std::uint32_t voice, int* playing) override;
  int stop_voice(std::uint32_t voice) override;
  int close_voice(std::uint32_t voice) override;

 private:
  bool on_window_thread() {
    std::lock_guard lock(world_.window_mutex);
    return world_.window_thread == std::this_thread::get_id();
  }

  // Runs `change` on the voice under the lock and logs `command` for it.
  template <typename Change>
  int change_voice(std::uint32_t id, const char* command, Change change);

  SimWorld world_;
};

template <typename Change>
int SimBackend::change_voice(std::uint32_t id, const char* command, Change change) {
  SimVoice logged;
  {
    std::lock_guard lock(world_.sound_mutex);
    auto found = world_.voices.find(id);
    if (found == world_.voices.end()) return kWaveBadDevice;
    change(found->second);
    // The voice is copied before a close erases it, so it can be logged after the lock is
    // released; log_wave takes sound_mutex itself, and a std::mutex cannot be locked twice by one
    // thread.
    logged = found->second;
    if (std::string_view(command) == "close") world_.voices.erase(found);
  }
  world_.log_wave(logged, command);
  return kWaveOk;
}

int SimBackend::open_voice(const VoiceSource& source, std::uint32_t* voice) {
  SimVoice opened{source};
  {
    std::lock_guard lock(world_.sound_mutex);
    // With no audio device nothing is stored and *voice is left as it was.
    if (!world_.audio_device) return kWaveNoAudioDevice;
    *voice = world_.next_voice++;
    world_.voices[*voice] = opened;
  }
  world_.log_wave(opened, "open");
  return kWaveOk;
}

int SimBackend::play_voice(std::uint32_t voice) {
  const std::uint32_t now = world_.clock.elapsed();
  return change_voice(voice, "play", [now](SimVoice& v) {
    v.playing = true;
    v.started_at = now;
  });
}

int SimBackend::voice_playing(std::uint32_t voice, int* playing) {
  const std::uint32_t now = world_.clock.elapsed();
  std::lock_guard lock(world_.sound_mutex);
  auto found = world_.voices.find(voice);
  if (found == world_.voices.end()) return kWaveBadDevice;
  const SimVoice& v = found->second;
  *playing = v.playing && now - v.started_at < v.source.duration_ms ? 1 : 0;
  return kWaveOk;
}

int SimBackend::stop_voice(std::uint32_t voice) {
  return change_voice(voice, "stop", [](SimVoice& v) { v.playing = false; });
}

int SimBackend::close_voice(std::uint32_t voice) {
  // Like stop, but change_voice also erases the voice for the "close" command, so later calls with
  // this id answer kWaveBadDevice.
  return change_voice(voice, "close", [](SimVoice& v) { v.playing = false; });
}

}  // namespace

SimWorld& sim_world() {
  // Called with no sim backend alive, the process stops here instead of reaching a world that does
  // not exist.
  if (!g_world) {
    std::fprintf(stderr, "platform: the simulated desktop is not selected\n");
    std::abort();
  }
  return *g_world;
}

std::unique_ptr<BackendImpl> make_sim_backend() {
  return std::make_unique<SimBackend>();
}

}  // namespace platform::detail
