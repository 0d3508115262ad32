/*
 * Holds the shared stop flag: RequestQuit sets it once, and only from 0, and KeepRunning combines
 * it with the platform's own closing state.
 */
#include "shell/QuitRequest.h"

#include "platform/window.h"
#include "shell/GameWindow.h"

std::atomic<std::int32_t> QuitRequest{QuitRunning};

bool RequestQuit(std::int32_t value) {
  std::int32_t expected = QuitRunning;
  return QuitRequest.compare_exchange_strong(expected, value);
}

bool WindowClosing() {
  return QuitRequest == QuitWindowClosing || platform::window_closing(GameWindow);
}

bool KeepRunning() {
  return QuitRequest == QuitRunning && !WindowClosing();
}
