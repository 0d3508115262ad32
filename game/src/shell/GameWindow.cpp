// The window class, the window and its procedure.

#include "shell/GameWindow.h"

#include "shell/GameThread.h"
#include "shell/QuitRequest.h"

// Set in OnCreate before the game thread starts. That thread reads the window through this
// variable's address, and WindowClosing also reads it.
platform::Window* GameWindow = nullptr;
platform::Thread GameThreadHandle;

// The same array names the class both when it is registered and when the window is created; the
// platform compares it as raw bytes.
const char GameWindowClassName[] =
    "\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45\x83\x4e\x83\x89\x83\x58\x81\x45\x83\x6c\x81\x5b\x83"
    "\x80";

const char GameWindowIconName[] = "KELVRO_WINDOW";

bool RegisterGameWindowClass(platform::Instance* instance) {
  platform::WindowClass windowClass;
  windowClass.style = platform::kClassRedrawOnWidthChange | platform::kClassRedrawOnHeightChange;
  windowClass.procedure = GameWindowProcedure;
  windowClass.instance = instance;
  // The desktop shows the program's own icon on the window (every size).
  windowClass.icon =
      platform::find_resource(instance, platform::ResourceType::icon_group, GameWindowIconName);
  windowClass.cursor = platform::Cursor::arrow;
  windowClass.background = platform::kWhite;
  windowClass.class_name = GameWindowClassName;
  return platform::register_class(windowClass);
}

platform::Window* CreateGameWindow(platform::Instance* instance) {
  platform::WindowParams params;
  params.class_name = GameWindowClassName;
  params.title = "Kelvro";
  params.style = platform::kStyleSystemMenu;
  params.x = 0;
  params.y = 0;
  // This is the outer size. With the 20-pixel caption counted as frame, the client area is 640 x
  // 460.
  params.width = 640;
  params.height = 480;
  params.instance = instance;
  return platform::create_window(params);
}

namespace {

platform::MessageResult OnCreate(platform::Window* window) {
  GameWindow = window;
  GameThreadHandle = platform::Thread::start(GameThread, &GameWindow);
  // Without its game thread the window would sit there doing nothing.
  return GameThreadHandle.started() ? 0 : -1;
}

platform::MessageResult OnDestroy() {
  // Waits only when this call set the flag. Otherwise the game thread has already begun to quit
  // and may itself be blocked sending destroy to this thread.
  if (RequestQuit(QuitWindowClosing)) GameThreadHandle.wait();
  platform::post_quit(0);
  return 0;
}

}  // namespace

platform::MessageResult GameWindowProcedure(platform::Window* window, platform::Message message,
                                            std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::Message::create:
      return OnCreate(window);
    case platform::Message::destroy:
      return OnDestroy();
    case platform::Message::command:
      // Commands are accepted and ignored.
      return 0;
    default:
      // A close request ends up here: default_procedure destroys the window, which delivers
      // destroy to OnDestroy.
      return platform::default_procedure(window, message, wparam, lparam);
  }
}
