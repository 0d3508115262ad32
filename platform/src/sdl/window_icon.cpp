#include "sdl/window_icon.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace platform::detail {
namespace {

using InternAtom = Atom (*)(Display* display, const char* name, Bool only_if_exists);
using ChangeProperty = int (*)(Display* display, ::Window window, Atom property, Atom type,
                               int format, int mode, const unsigned char* data, int elements);

constexpr Atom kCardinal = 6;  // XA_CARDINAL

// The property's layout: for each picture its width, its height and its
// pixels 0xAARRGGBB, row by row from the top, each in a C long, as X carries
// 32-bit properties.
std::vector<unsigned long> net_wm_icon(const std::vector<IconPicture>& pictures) {
  std::vector<unsigned long> data;
  for (const IconPicture& picture : pictures) {
    data.push_back(static_cast<unsigned long>(picture.width));
    data.push_back(static_cast<unsigned long>(picture.height));
    data.insert(data.end(), picture.argb.begin(), picture.argb.end());
  }
  return data;
}

bool set_x11_icon(SDL_Window* window, const std::vector<IconPicture>& pictures) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  // SDL has loaded X's library by now; take the copy it uses (it was not
  // linked to us, so it is found by name).
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  auto intern_atom = reinterpret_cast<InternAtom>(dlsym(library, "XInternAtom"));
  auto change_property = reinterpret_cast<ChangeProperty>(dlsym(library, "XChangeProperty"));
  bool set = false;
  if (intern_atom != nullptr && change_property != nullptr) {
    const std::vector<unsigned long> data = net_wm_icon(pictures);
    const Atom property = intern_atom(info.info.x11.display, "_NET_WM_ICON", False);
    change_property(info.info.x11.display, info.info.x11.window, property, kCardinal, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    set = true;
  }
  dlclose(library);  // drops only the reference taken above
  return set;
}

void set_sdl_icon(SDL_Window* window, const std::vector<IconPicture>& pictures) {
  const auto largest = std::max_element(
      pictures.begin(), pictures.end(),
      [](const IconPicture& a, const IconPicture& b) { return a.width < b.width; });
  std::vector<std::uint32_t> pixels = largest->argb;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), largest->width, largest->height, 32,
                                         largest->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

void set_window_icon(SDL_Window* window, const std::vector<IconPicture>& pictures) {
  if (pictures.empty()) return;
  if (!set_x11_icon(window, pictures)) set_sdl_icon(window, pictures);
}

}  // namespace platform::detail
