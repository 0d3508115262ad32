#pragma once

// The page that shows the window: its canvas takes the client area's pixels.
// The page's own thread does all drawing; the game's threads only ask for it.

#include <atomic>
#include <cstdint>
#include <vector>

namespace platform {

class Window;

namespace detail {

class PagePresenter {
 public:
  // The window the page shows: the first one opened.
  void show(Window& window);
  // Any thread, after the window's pixels changed. Requests coalesce: one
  // waiting request carries every change made before the page handles it.
  void request(Window& window);
  // The window is gone; the page keeps its last picture.
  void forget(Window& window);

 private:
  static void present_on_page(PagePresenter* presenter);  // page thread
  std::atomic<Window*> shown_{nullptr};
  std::atomic<bool> pending_{false};
  std::vector<std::uint8_t> copy_;  // page thread only: the screen's bytes
  std::vector<std::uint8_t> rgba_;  // page thread only: the canvas's
};

// Sets the page's title (from any thread).
void set_page_title(const char* title);

}  // namespace detail
}  // namespace platform
