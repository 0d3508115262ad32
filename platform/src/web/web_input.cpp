#include "web/web_input.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/threading.h>

#include <cstring>
#include <optional>

namespace platform::detail {
namespace {

// Physical key positions, so the layout of the keyboard does not matter.
std::optional<Key> key_of_code(const char* code) {
  static const struct {
    const char* code;
    Key key;
  } kKeys[] = {
      {"ArrowLeft", Key::left}, {"ArrowRight", Key::right}, {"ArrowUp", Key::up},
      {"ArrowDown", Key::down}, {"Space", Key::space},      {"Escape", Key::escape},
  };
  for (const auto& entry : kKeys) {
    if (std::strcmp(code, entry.code) == 0) return entry.key;
  }
  return std::nullopt;
}

// True tells the browser to do nothing else with the key: arrows and Space
// would scroll the page.
EM_BOOL on_key(int event_type, const EmscriptenKeyboardEvent* event, void* user) {
  const std::optional<Key> key = key_of_code(event->code);
  if (!key) return EM_FALSE;
  auto* input = static_cast<PageInput*>(user);
  // A key event means the page has the keyboard, whatever it was told before.
  input->keys().set_focus(true);
  input->keys().set_key(*key, event_type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_TRUE;
}

EM_BOOL on_focus(int event_type, const EmscriptenFocusEvent*, void* user) {
  static_cast<PageInput*>(user)->keys().set_focus(event_type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL on_frame(double, void* user) {
  static_cast<PageInput*>(user)->sample_pad();
  return EM_TRUE;  // every animation frame while the page shows
}

std::int16_t stick_position(double axis) {
  if (axis <= -1.0) return -32768;
  if (axis >= 1.0) return 32767;
  return static_cast<std::int16_t>(axis * 32767.0);
}

bool pressed(const EmscriptenGamepadEvent& pad, int button) {
  return button < pad.numButtons && pad.digitalButton[button];
}

// The standard gamepad layout: buttons 0 to 3 the face buttons, 12 to 15 the
// D-pad (up, down, left, right); axes 0 and 1 the left stick.
PadReadings readings_of(const EmscriptenGamepadEvent& pad) {
  PadReadings readings;
  readings.stick_x = pad.numAxes > 0 ? stick_position(pad.axis[0]) : 0;
  readings.stick_y = pad.numAxes > 1 ? stick_position(pad.axis[1]) : 0;
  readings.dpad_up = pressed(pad, 12);
  readings.dpad_down = pressed(pad, 13);
  readings.dpad_left = pressed(pad, 14);
  readings.dpad_right = pressed(pad, 15);
  for (int button = 0; button < 4; ++button) {
    if (pressed(pad, button)) readings.buttons |= 1u << button;
  }
  return readings;
}

void listen_on_page(PageInput* input) {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const pthread_t here = EM_CALLBACK_THREAD_CONTEXT_MAIN_BROWSER_THREAD;
  emscripten_set_keydown_callback_on_thread(window, input, EM_TRUE, on_key, here);
  emscripten_set_keyup_callback_on_thread(window, input, EM_TRUE, on_key, here);
  emscripten_set_focus_callback_on_thread(window, input, EM_TRUE, on_focus, here);
  emscripten_set_blur_callback_on_thread(window, input, EM_TRUE, on_focus, here);
  input->keys().set_focus(EM_ASM_INT({ return document.hasFocus() ? 1 : 0; }) != 0);
  emscripten_request_animation_frame_loop(on_frame, input);
}

}  // namespace

void PageInput::listen() {
  // Registered from the page's own thread, so the callbacks run there and can
  // still stop the browser's default action.
  emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, listen_on_page, this);
}

void PageInput::sample_pad() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = emscripten_get_num_gamepads();
  for (int index = 0; index < count; ++index) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected) {
      pad_.plug(pad_position(readings_of(pad)));
      return;
    }
  }
  pad_.unplug();
}

}  // namespace platform::detail
