#pragma once

#include <string>

#include "ReplayScript.h"

// Does what the event says on the simulated desktop, now: a key, the
// joystick, a close request, or a screenshot written to
// SHOT_FOLDER/NAME.bmp. Call it from a scheduled action (platform/sim.h).
void ApplyReplayEvent(const ReplayEvent& event, const std::string& shotFolder);
