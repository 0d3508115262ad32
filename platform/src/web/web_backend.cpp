// The browser: the program runs in workers (see the design note), the page's
// own thread owns the canvas, Web Audio, the keyboard and the gamepads.

#include <memory>

#include "common/backend_factories.h"
#include "common/input_snapshot.h"
#include "common/message_queue.h"
#include "common/window_internal.h"
#include "platform/window.h"
#include "web/web_clock.h"
#include "web/web_input.h"
#include "web/web_page.h"
#include "web/web_sound_files.h"
#include "web/web_test_hook.h"
#include "web/web_voices.h"

namespace platform::detail {
namespace {

// Passes each backend call to a page-side helper. Time and sleeps go to the page clock, drawing to
// the presenter, and input to the snapshots, with a running test route's keys taking precedence.
// Sound goes to PageVoices.
class WebBackend final : public BackendImpl {
 public:
  std::uint32_t ticks() override { return page_ticks(); }
  void sleep(std::uint32_t milliseconds) override {
    // The test hook hears of the wait before the thread blocks. A long wait can then start the
    // next scripted route or tell the page the picture stands still.
    test_hook_.on_sleep(milliseconds, [this] { return controls_seen(); });
    sleeps_.sleep(milliseconds, [] { return false; });
  }
  void sleep_unless_closing(std::uint32_t milliseconds, const Window& window) override {
    // A window that is already closing gets no wait at all. The lambda passed below lets
    // window_begins_closing's wake end a wait that has already begun.
    if (window_closing(&window)) return;
    test_hook_.on_sleep(milliseconds, [this] { return controls_seen(); });
    sleeps_.sleep(milliseconds, [&window] { return window_closing(&window); });
  }
  // Every sleeper re-checks its condition. Only sleeps from sleep_unless_closing can end early,
  // because plain sleep passes a condition that is always false.
  void window_begins_closing() override { sleeps_.wake(); }

  bool open_window(Window& window, std::string&) override {
    // Only the first call sets up the page: test routes, input listeners, the shown window and the
    // title. Later windows get true but are never shown, since show keeps the first window.
    if (!listening_) {
      listening_ = true;
      test_hook_.load();
      input_.listen();
      presenter_.show(window);
      set_page_title(window.title.c_str());
    }
    return true;
  }
  void show_window(Window& window, bool) override { presenter_.request(window); }
  void close_window(Window& window) override {
    presenter_.forget(window);
    keys_.set_focus(false);
  }
  void screen_changed(Window& window) override {
    // Each picture advances the scripted route by one frame before the page is asked to draw it.
    test_hook_.on_picture();
    presenter_.request(window);
  }

  // The page has no close box the program could hear; only the queue wakes
  // the window thread.
  void wait_for_events(MessageQueue& queue) override { queue.wait_until_not_empty(); }
  // Nothing to do, because wait_for_events wakes on the queue alone.
  void wake() override {}

  // A running route's mask decides the key. Without a route, the keyboard snapshot answers.
  bool key_down(Key key) override { return test_hook_.key_down(key).value_or(keys_.down(key)); }
  int read_joystick(unsigned index, JoystickState* state) override {
    return pad_.read(index, state);
  }

  void fetch_sound_file(const std::string& name) override { await_sound_file(name); }
  int open_voice(const VoiceSource& source, std::uint32_t* voice) override {
    return voices_.open(source, voice);
  }
  int play_voice(std::uint32_t voice) override { return voices_.play(voice); }
  int voice_playing(std::uint32_t voice, int* playing) override {
    return voices_.playing(voice, playing);
  }
  int stop_voice(std::uint32_t voice) override { return voices_.stop(voice); }
  int close_voice(std::uint32_t voice) override { return voices_.close(voice); }

 private:
  // Builds the page's still-picture notice from the six keys a route can script, as bit n for Key
  // n, plus joystick 0's reading and result code. It goes through key_down, so scripted keys show
  // as the game reads them.
  ControlsSeen controls_seen() {
    ControlsSeen seen;
    for (Key key : {Key::left, Key::right, Key::up, Key::down, Key::space, Key::escape}) {
      if (key_down(key)) seen.keys |= 1u << static_cast<unsigned>(key);
    }
    seen.joystick_result = read_joystick(0, &seen.joystick);
    return seen;
  }

  // Not atomic: only open_window on the window thread reads or writes it.
  bool listening_ = false;  // window thread only
  WorkerSleep sleeps_;
  KeySnapshot keys_;
  PadSnapshot pad_;
  // Declared after keys_ and pad_, so both exist before input_ takes references to them.
  PageInput input_{keys_, pad_};
  PagePresenter presenter_;
  PageVoices voices_;
  PageTestHook test_hook_;
};

}  // namespace

std::unique_ptr<BackendImpl> make_web_backend() {
  return std::make_unique<WebBackend>();
}

}  // namespace platform::detail
