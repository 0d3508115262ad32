/*
 * Drives the soak's input from one seeded SoakDice. Each Play call rolls one action and returns
 * its timed events, while held, padPlugged and escapeUpAt remember what is down, so that releases
 * and unplugs pair with earlier presses. Once play time is over, repeated Finish calls release
 * everything. The run then either relies on a queued close or presses keys suited to the watched
 * screen.
 */
#include "RandomPlayer.h"

namespace {

constexpr platform::Key Arrows[] = {platform::Key::left, platform::Key::right, platform::Key::up,
                                    platform::Key::down};
// Long enough for a frame of play (26 ms) to see it.
constexpr std::uint32_t EscapeTapTime = 40;

ReplayEvent KeyEvent(platform::Key key, bool down, std::uint32_t at) {
  ReplayEvent event;
  event.time = at;
  event.kind = down ? ReplayEvent::Kind::key_down : ReplayEvent::Kind::key_up;
  event.key = key;
  return event;
}

ReplayEvent PlainEvent(ReplayEvent::Kind kind, std::uint32_t at) {
  ReplayEvent event;
  event.time = at;
  event.kind = kind;
  return event;
}

}  // namespace

// The first roll picks, half the time each, whether the run ends by a close or by leaving through
// the screens.
RandomPlayer::RandomPlayer(std::uint64_t seed) : dice(seed) {
  endsWithClose = dice.Below(2) == 0;
}

std::uint32_t RandomPlayer::NextPause() {
  // A pause of 20 to 419 ms.
  return 20 + dice.Below(400);
}

void RandomPlayer::Press(platform::Key key, bool down, std::uint32_t at,
                         std::vector<ReplayEvent>& events) {
  // held is indexed by the key's enumeration value and has six entries, the range Finish walks.
  held[static_cast<int>(key)] = down;
  events.push_back(KeyEvent(key, down, at));
}

void RandomPlayer::Toggle(platform::Key key, std::uint32_t at, std::vector<ReplayEvent>& events) {
  Press(key, !held[static_cast<int>(key)], at, events);
}

void RandomPlayer::TapEscapeInPlay(std::uint32_t now, std::vector<ReplayEvent>& events) {
  if (!held[static_cast<int>(platform::Key::space)]) Press(platform::Key::space, true, now, events);
  // Escape goes in as raw events, not through Press, so held never marks it. Its release is
  // already queued 40 ms on, and escapeUpAt keeps Space down until then.
  events.push_back(KeyEvent(platform::Key::escape, true, now));
  events.push_back(KeyEvent(platform::Key::escape, false, now + EscapeTapTime));
  escapeUpAt = now + EscapeTapTime;
}

// Mostly the stick at rest or pushed all the way, sometimes anywhere.
std::uint32_t RandomPlayer::PadPosition() {
  static const std::uint32_t Positions[] = {0, 32767, 65535};
  return dice.Below(4) == 0 ? dice.Below(65536) : Positions[dice.Below(3)];
}

void RandomPlayer::MovePad(std::uint32_t now, std::vector<ReplayEvent>& events) {
  ReplayEvent event = PlainEvent(ReplayEvent::Kind::joystick, now);
  event.joystick.x = PadPosition();
  event.joystick.y = PadPosition();
  // The first button is fire; the others the game does not use.
  event.joystick.buttons = dice.Below(3) == 0 ? 1 + dice.Below(2) * 2 : 0;
  padPlugged = true;
  events.push_back(event);
}

std::vector<ReplayEvent> RandomPlayer::Play(SoakScreen screen, std::uint32_t now) {
  std::vector<ReplayEvent> events;
  // A roll of 0 to 99 picks the action: 0–29 Space, 30–59 an arrow, 60–74 the pad, 75–79 unplug,
  // and 80–82 an Escape tap in play. Anything else, including 80–82 on another screen, does
  // nothing.
  const std::uint32_t roll = dice.Below(100);
  if (roll < 30) {
    // Space stays down until an Escape pressed with it is up again.
    const bool spaceHeld = held[static_cast<int>(platform::Key::space)];
    // After a tap at 1000, escapeUpAt is 1040, and the strict comparison lets Space go at 1041 at
    // the earliest.
    if (!spaceHeld || now > escapeUpAt) Toggle(platform::Key::space, now, events);
  } else if (roll < 60) {
    Toggle(Arrows[dice.Below(4)], now, events);
  } else if (roll < 75) {
    MovePad(now, events);
  } else if (roll < 80) {
    // An unplug is sent only while the pad is plugged, so two never follow each other.
    if (padPlugged) events.push_back(PlainEvent(ReplayEvent::Kind::unplug, now));
    padPlugged = false;
  } else if (roll < 83 && screen == SoakScreen::play) {
    TapEscapeInPlay(now, events);
  }
  return events;
}

std::vector<ReplayEvent> RandomPlayer::Finish(SoakScreen screen, std::uint32_t now) {
  std::vector<ReplayEvent> events;
  // Only the first call releases held keys and the pad at now, queuing any close a millisecond
  // later so that it follows them.
  if (!finishing) {
    finishing = true;
    for (int key = 0; key < 6; ++key) {
      if (held[key]) Press(static_cast<platform::Key>(key), false, now, events);
    }
    if (padPlugged) events.push_back(PlainEvent(ReplayEvent::Kind::unplug, now));
    padPlugged = false;
    if (endsWithClose) events.push_back(PlainEvent(ReplayEvent::Kind::close, now + 1));
    return events;
  }
  // The close is already queued, so later calls add nothing.
  if (endsWithClose) return events;
  // Escape held leaves a game, and then the title; fire leaves the ending.
  if ((screen == SoakScreen::title || screen == SoakScreen::play) &&
      !held[static_cast<int>(platform::Key::escape)]) {
    // The held check presses Escape once, and it stays down across calls. On the starting screen
    // no branch applies and nothing is sent.
    Press(platform::Key::escape, true, now, events);
  } else if (screen == SoakScreen::ending) {
    // The ending waits for every button to be let go, Escape included.
    if (held[static_cast<int>(platform::Key::escape)])
      Press(platform::Key::escape, false, now, events);
    events.push_back(KeyEvent(platform::Key::space, true, now));
    events.push_back(KeyEvent(platform::Key::space, false, now + 100));
  }
  return events;
}
