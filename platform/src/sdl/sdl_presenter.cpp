#include "sdl/sdl_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <array>
#include <cstring>
#include <string_view>

namespace platform::detail {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // glGetString's name for the rasterizer

// Mesa's rasterizers that run on the processor.
bool is_software_gl(std::string_view name) {
  constexpr std::array<std::string_view, 4> kEmulations{"llvmpipe", "softpipe",
                                                        "Software Rasterizer", "swrast"};
  for (std::string_view emulation : kEmulations) {
    if (name.find(emulation) != std::string_view::npos) return true;
  }
  return false;
}

// Whether a renderer draws with OpenGL emulated on the processor. Its
// context is the current one right after the renderer was made.
bool emulated(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0 ||
      SDL_GL_GetCurrentContext() == nullptr) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned name);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name != nullptr && is_software_gl(reinterpret_cast<const char*>(name));
}

// Whether an X server lets OpenGL reach a graphics card: it offers one of the
// extensions through which a card's driver renders (DRI3 or DRI2, or the
// proprietary NV-GLX). A server without them, such as a virtual one, leaves
// OpenGL to the emulation, which costs tens of milliseconds to load just to
// be refused; the window's first picture must not wait for that.
bool x11_reaches_a_card(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;  // not X: let the renderer find out
  }
  using QueryExtension = Bool (*)(Display*, const char*, int*, int*, int*);
  // SDL has loaded X's library by now; take the copy it uses.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return true;
  auto query = reinterpret_cast<QueryExtension>(dlsym(library, "XQueryExtension"));
  bool card = query == nullptr;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (!card) card = query(info.info.x11.display, extension, &opcode, &event, &error) != False;
  }
  dlclose(library);  // drops only the reference taken above
  return card;
}

// SDL's best renderer for the window when it runs on a graphics card.
SDL_Renderer* card_renderer(SDL_Window* window) {
  if (!x11_reaches_a_card(window)) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer != nullptr && emulated(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  return renderer;
}

}  // namespace

std::unique_ptr<Presenter> make_presenter(SDL_Window* window, BitmapSize client,
                                          std::string& error) {
  if (SDL_Renderer* renderer = card_renderer(window)) {
    if (auto presenter = make_texture_presenter(renderer, client, error)) return presenter;
  }
  return make_surface_presenter(window, client, error);
}

}  // namespace platform::detail
