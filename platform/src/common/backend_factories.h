/*
 * Declares each backend's factory; the SDL and web ones exist only in builds that enable them.
 */
#pragma once

#include <memory>

#include "common/backend_interface.h"

namespace platform::detail {

std::unique_ptr<BackendImpl> make_sim_backend();
#if PLATFORM_WITH_SDL
std::unique_ptr<BackendImpl> make_sdl_backend();
#endif
#if PLATFORM_WITH_WEB
std::unique_ptr<BackendImpl> make_web_backend();
#endif

}  // namespace platform::detail
