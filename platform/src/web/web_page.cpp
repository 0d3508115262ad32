#include "web/web_page.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <mutex>

#include "common/bitmap_internal.h"
#include "common/window_internal.h"
#include "common/window_surface.h"

namespace platform::detail {
namespace {

// The client area's bytes (bitmap.h layout: blue, green, red, bottom row
// first) as the canvas takes them: red, green, blue, alpha, top row first.
void to_canvas_pixels(const std::vector<std::uint8_t>& screen, int width, int height,
                      std::vector<std::uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::uint8_t* target = rgba.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = screen.data() + static_cast<std::size_t>(height - 1 - y) *
                                                     static_cast<std::size_t>(width) * 3;
    for (int x = 0; x < width; ++x, source += 3, target += 4) {
      target[0] = source[2];
      target[1] = source[1];
      target[2] = source[0];
      target[3] = 255;
    }
  }
}

}  // namespace

void PagePresenter::show(Window& window) {
  Window* none = nullptr;
  shown_.compare_exchange_strong(none, &window);
}

void PagePresenter::request(Window& window) {
  if (shown_.load() != &window || pending_.exchange(true)) return;
  emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, present_on_page, this);
}

void PagePresenter::forget(Window& window) {
  Window* expected = &window;
  shown_.compare_exchange_strong(expected, nullptr);
}

void PagePresenter::present_on_page(PagePresenter* presenter) {
  // Cleared before the pixels are read: a change made from here on asks again.
  presenter->pending_.store(false);
  Window* window = presenter->shown_.load();
  if (!window) return;
  int width = 0;
  int height = 0;
  {
    // Only a copy under the lock: the game thread draws into these pixels
    // every frame and should not wait for the conversion.
    std::lock_guard lock(window_screen_lock(window));
    const Bitmap* screen = window_screen(window);
    if (!screen) return;
    presenter->copy_.assign(screen->bits(), screen->bits() + screen->byte_count());
    width = screen->width();
    height = screen->height();
  }
  to_canvas_pixels(presenter->copy_, width, height, presenter->rgba_);
  EM_ASM({ Module.kelvroDesktop.present($0, $1, $2); }, presenter->rgba_.data(), width, height);
}

void set_page_title(const char* title) {
  MAIN_THREAD_EM_ASM({ document.title = UTF8ToString($0); }, title);
}

}  // namespace platform::detail
