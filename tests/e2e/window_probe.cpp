// A window of the game's shape on the real desktop, for the end-to-end tests:
// the game shell's start-up and message loop without the game.
//
//   e2e-window-probe            a white 640 x 460 client area, like the game
//                               before it draws
//   e2e-window-probe --pattern  the client area with a test picture whose
//                               colours, orientation and edges a screenshot
//                               can check (see pattern_test.sh)
//   e2e-window-probe --keys     a thread reads the keys as the game does, every
//                               10 ms, and prints each change ("space down",
//                               "space up"); its picture is green while Space
//                               is held, white otherwise

#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace {

constexpr char kClassName[] = "e2e-window-probe";

struct KeyWatch {
  platform::Window* window = nullptr;
  std::atomic<bool> stop{false};
};

constexpr const char* kKeyNames[] = {"left", "right", "up", "down", "space", "escape"};

// The game's view of the keyboard: polled, as the game polls it each frame.
int watch_keys(void* argument) {
  auto* watch = static_cast<KeyWatch*>(argument);
  bool held[6] = {};
  while (!watch->stop) {
    for (int key = 0; key < 6; ++key) {
      const bool down = platform::key_down(static_cast<platform::Key>(key));
      if (down == held[key]) continue;
      held[key] = down;
      std::printf("%s %s\n", kKeyNames[key], down ? "down" : "up");
      std::fflush(stdout);
      if (key == static_cast<int>(platform::Key::space)) {
        platform::fill_rect(platform::window_context(watch->window), 0, 0, 640, 460,
                            down ? platform::make_colour(0, 255, 0) : platform::kWhite);
      }
    }
    platform::sleep_ms(10);
  }
  return 0;
}

platform::MessageResult procedure(platform::Window* window, platform::Message message,
                                  std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == platform::Message::destroy) {
    platform::post_quit(0);
    return 0;
  }
  return platform::default_procedure(window, message, wparam, lparam);
}

// Red top-left quarter, blue bottom-right quarter, white elsewhere, and one
// black column one pixel wide at x = 100, rows 300 to 399.
void draw_pattern(platform::Window* window) {
  platform::DrawContext* context = platform::window_context(window);
  platform::fill_rect(context, 0, 0, 320, 230, platform::make_colour(255, 0, 0));
  platform::fill_rect(context, 320, 230, 640, 460, platform::make_colour(0, 0, 255));
  platform::fill_rect(context, 100, 300, 101, 400, platform::kBlack);
}

}  // namespace

int main(int argc, char** argv) {
  const bool pattern = argc > 1 && std::strcmp(argv[1], "--pattern") == 0;
  const bool keys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
  platform::use_backend(platform::Backend::sdl);
  platform::Instance* instance = platform::program_instance("e2e-window-probe", {});

  platform::WindowClass window_class;
  window_class.procedure = procedure;
  window_class.instance = instance;
  window_class.cursor = platform::Cursor::arrow;
  window_class.background = platform::kWhite;
  window_class.class_name = kClassName;
  if (!platform::register_class(window_class)) return 0;

  platform::WindowParams params;
  params.class_name = kClassName;
  params.title = "Kelvro";
  params.style = platform::kStyleSystemMenu;
  params.width = 640;
  params.height = 480;
  params.instance = instance;
  platform::Window* window = platform::create_window(params);
  if (window == nullptr) {
    std::fprintf(stderr, "kelvro: cannot open the game window: %s\n", platform::last_error());
    return 1;
  }
  if (pattern) draw_pattern(window);
  platform::show_window(window, platform::ShowCommand::normal);
  platform::update_window(window);

  KeyWatch watch;
  watch.window = window;
  platform::Thread watcher;
  if (keys) watcher = platform::Thread::start(watch_keys, &watch);

  platform::QueuedMessage message;
  while (platform::get_message(&message)) {
    platform::translate_message(message);
    platform::dispatch_message(message);
  }
  watch.stop = true;
  watcher.wait();
  return static_cast<int>(message.wparam);
}
