#pragma once

// Sound files come over the network: the page fetches them into the program's
// file system in the background, and opening one waits until it is there.

#include <string>

namespace platform::detail {

// Game thread: returns once `name` is in the current directory, or once the
// page knows it will not come (the lookup that follows then fails as for a
// missing file).
void await_sound_file(const std::string& name);

}  // namespace platform::detail
