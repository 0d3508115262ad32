#pragma once

#include <atomic>
#include <cstdint>

// The stop flag the two threads share: 0 run, 1 the window is closing,
// 2 the player left at the title.
enum : std::int32_t { QuitRunning = 0, QuitWindowClosing = 1, QuitLeftAtTitle = 2 };

extern std::atomic<std::int32_t> QuitRequest;

// Changes QuitRequest from 0 to `value`; false (and no change) when either
// side has already changed it. Because each side changes the flag only from
// 0, a close of the window and Escape on the title in the same instant can
// never both win: the window thread then never waits on a game thread that
// is about to send it a message.
bool RequestQuit(std::int32_t value);

// True once the game window has begun to close. The platform knows this a
// moment before the window procedure sets QuitRequest to 1 (and it is what
// cuts the game's pauses short), so every screen asks here: nothing is drawn
// or played into a window that is on its way out.
bool WindowClosing();

// Whether the screens go on: QuitRequest is 0 and the window is not closing.
bool KeepRunning();
