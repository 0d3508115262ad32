#include "sdl/sdl_window.h"

#include <SDL.h>

#include "common/window_internal.h"
#include "sdl/view_scale.h"
#include "sdl/window_icon.h"

namespace platform::detail {
namespace {

// The desktop area, less panels and docks, of the display the window opens on.
BitmapSize usable_space(int x, int y) {
  const SDL_Point corner{x, y};
  const int display = SDL_GetPointDisplayIndex(&corner);
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

// The window manager's frame around the window, once it has said; the frame
// comes some milliseconds after the window is mapped, or never without a
// window manager.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// More than any window manager's frame: a window that fits with this much to
// spare needs no wait for the real one.
constexpr int kLargestFrame = 64;

Frame frame_of(SDL_Window* window) {
  constexpr int kLooks = 10;
  constexpr Uint32 kBetweenLooksMs = 5;
  Frame frame;
  for (int look = 0; look < kLooks; ++look) {
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) ==
            0 &&
        frame.top + frame.left + frame.bottom + frame.right > 0) {
      break;
    }
    SDL_PumpEvents();
    SDL_Delay(kBetweenLooksMs);
  }
  return frame;
}

}  // namespace

void SdlWindow::DestroyWindow::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

std::unique_ptr<SdlWindow> SdlWindow::create(const Window& window, std::string& error) {
  std::unique_ptr<SdlWindow> made(new SdlWindow);
  const int scale = whole_scale(usable_space(window.x, window.y), window.client);
  // Not resizable: the window keeps the size of its scale.
  made->window_.reset(SDL_CreateWindow(window.title.c_str(), window.x, window.y,
                                       window.client.width * scale, window.client.height * scale,
                                       SDL_WINDOW_HIDDEN));
  if (!made->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  made->presenter_ = make_presenter(made->window_.get(), window.client, error);
  if (!made->presenter_) return nullptr;
  made->id_ = SDL_GetWindowID(made->window_.get());
  // Before the window is shown, so the window manager has it from the start.
  set_window_icon(made->window_.get(), window.icon);
  made->client_ = window.client;
  return made;
}

SdlWindow::~SdlWindow() {
  // Off the screen at once, before the slower teardown of what presents it.
  if (window_) SDL_HideWindow(window_.get());
}

void SdlWindow::show(bool visible) {
  if (visible) {
    SDL_ShowWindow(window_.get());
    if (!fitted_) fit_with_frame();
  } else {
    SDL_HideWindow(window_.get());
  }
}

void SdlWindow::fit_with_frame() {
  fitted_ = true;
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_.get(), &x, &y);
  const BitmapSize space = usable_space(x, y);
  if (space.width <= 0 || space.height <= 0) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  if (width + kLargestFrame <= space.width && height + kLargestFrame <= space.height) return;
  const Frame frame = frame_of(window_.get());
  const BitmapSize inside{space.width - frame.left - frame.right,
                          space.height - frame.top - frame.bottom};
  const int scale = whole_scale(inside, client_);
  if (client_.width * scale < width) {
    SDL_SetWindowSize(window_.get(), client_.width * scale, client_.height * scale);
  }
}

void SdlWindow::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  // Desktop fullscreen: the display keeps its mode, so the switch is quick
  // and the game's picture is only scaled again.
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    return;
  }
  SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform::detail
