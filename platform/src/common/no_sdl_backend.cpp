// A build without the real desktop (KELVRO_SDL_BACKEND off, as in a
// cross-build whose tests use only the simulated one): asking for it stops
// the program with a message rather than failing at link time.

#include <cstdio>
#include <cstdlib>

#include "common/backend_factories.h"

namespace platform::detail {

std::unique_ptr<BackendImpl> make_sdl_backend() {
  std::fprintf(stderr, "platform: this build has no real desktop (built without SDL)\n");
  std::abort();
}

}  // namespace platform::detail
