#pragma once

// The window's icon on the desktop. Window thread only.

#include <vector>

#include "platform/ico.h"

struct SDL_Window;

namespace platform::detail {

// Gives the window every picture of its icon. Over X the window manager gets
// them all (_NET_WM_ICON) and picks the size it shows; elsewhere SDL takes
// one, the largest. Nothing happens for an empty list.
void set_window_icon(SDL_Window* window, const std::vector<IconPicture>& pictures);

}  // namespace platform::detail
