#pragma once

namespace platform {

// Which desktop the platform stands on.
//  - sdl: a real window, sound device, keyboard and game controller.
//  - sim: a simulated desktop for tests and tools; see platform/sim.h.
//  - web: a browser page (the WebAssembly build only): canvas, Web Audio,
//    keyboard and Gamepad API.
enum class Backend { sdl, sim, web };

// Selects the backend. Call once, before any other platform call; the choice
// holds for the rest of the process. A backend this build does not carry
// (sdl in the browser, web on the desktop) ends the process with a message.
void use_backend(Backend backend);

Backend current_backend();

}  // namespace platform
