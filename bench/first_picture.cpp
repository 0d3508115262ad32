// first-picture-time [--coloured] PROGRAM [ARGS...]
//
// Starts PROGRAM on the X display of $DISPLAY (no window manager) and prints
// the milliseconds from just before it starts to the moment its window shows
// its picture, then ends it with SIGTERM and waits for it. The picture is
// anything but black on a line across the window at 71.5 % of its height;
// with --coloured, it needs a pixel there that is neither black nor white
// (the game's logo splash has its emblem there; a window that is only white
// is its empty client area). The window is watched from outside, as a player
// sees it: once mapped, its pixels are read back from the server every
// millisecond. A program that
// shows nothing within 20 s is killed, and the status is 1.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::int64_t kGiveUpUs = 20'000'000;

std::int64_t now_us() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
}

bool g_coloured = false;

bool is_picture(unsigned long pixel) {
  pixel &= 0xFFFFFF;
  return pixel != 0 && (!g_coloured || pixel != 0xFFFFFF);
}

bool shows_its_picture(Display* display, ::Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return false;
  }
  XImage* image = XGetImage(display, window, 0, attributes.height * 715 / 1000, attributes.width, 1,
                            AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool shown = false;
  for (int x = 0; x < attributes.width && !shown; ++x)
    shown = is_picture(XGetPixel(image, x, 0));
  XDestroyImage(image);
  return shown;
}

int ignore_errors(Display*, XErrorEvent*) {
  return 0;  // a window that went away between two looks
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--coloured") == 0) {
    g_coloured = true;
    first = 2;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: first-picture-time [--coloured] PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first-picture-time: no display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const std::int64_t started = now_us();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[first], argv + first);
    _exit(127);
  }
  ::Window window = 0;
  std::int64_t shown = -1;
  while (shown < 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      // The newest: SDL makes its window again when a renderer needs another kind.
      if (event.type == MapNotify) window = event.xmap.window;
    }
    if (window != 0 && shows_its_picture(display, window)) shown = now_us();
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "first-picture-time: %s ended before showing a picture\n", argv[first]);
      return 1;
    }
    if (shown < 0 && now_us() - started > kGiveUpUs) {
      std::fprintf(stderr, "first-picture-time: %s showed no picture in time\n", argv[first]);
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return 1;
    }
    if (shown < 0) usleep(1000);
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%.1f\n", static_cast<double>(shown - started) / 1000.0);
  return 0;
}
