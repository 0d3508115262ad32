#include "ScreenWatch.h"

namespace {

// The title opens its tunes, a game its start and stage music, the ending
// its own; leaving the ending goes back into the game that showed it.
bool Opens(const platform::sim::WaveEvent& event, const char* file) {
  return event.command == "open" && event.file == file;
}

}  // namespace

void ScreenWatch::Note(const platform::sim::WaveEvent& event) {
  std::lock_guard guard(lock_);
  ++soundCommands_;
  if (event.command == "open") ++tallies_[event.file].opened;
  if (event.command == "close") ++tallies_[event.file].closed;
  if (Opens(event, "2.wav")) screen_ = SoakScreen::title;
  if (Opens(event, "4.wav")) {
    screen_ = SoakScreen::play;
    ++gamesStarted_;
  }
  if (Opens(event, "1.wav")) screen_ = SoakScreen::ending;
  if (event.command == "close" && event.file == "1.wav") screen_ = SoakScreen::play;
}

SoakScreen ScreenWatch::Screen() {
  std::lock_guard guard(lock_);
  return screen_;
}

int ScreenWatch::GamesStarted() {
  std::lock_guard guard(lock_);
  return gamesStarted_;
}

std::uint64_t ScreenWatch::SoundCommands() {
  std::lock_guard guard(lock_);
  return soundCommands_;
}

std::string ScreenWatch::SoundsLeftOpen() {
  std::lock_guard guard(lock_);
  std::string left;
  for (const auto& [file, tally] : tallies_) {
    if (tally.opened == tally.closed) continue;
    if (!left.empty()) left += "; ";
    left += file + " opened " + std::to_string(tally.opened) + " times, closed " +
            std::to_string(tally.closed) + " times";
  }
  return left;
}
