#pragma once

#include <string>
#include <vector>

#include "ReplayScript.h"

// The key events of a route event: for each frame of the kelvro-trace input
// in `file` (relative to `folder`), every key pressed or let go as that
// frame holds it, the first frame at the event's time and one frame of play
// after another; then every key let go. Empty with *error set when the file
// cannot be read or is not such an input.
std::vector<ReplayEvent> RouteKeyEvents(const ReplayEvent& route, const std::string& folder,
                                        std::string* error);
