/*
 * Keeps each voice's play and end counts here and sends commands to the page. open asks once
 * whether audio exists and gives the page the end counter's address. play raises the play count
 * and sends the new number. stop and close raise the end count to match at once. Every public
 * method holds mutex_.
 */
#include "web/web_voices.h"

#include <emscripten.h>

#include "platform/wave.h"

namespace platform::detail {
namespace {

// Raises `counter` to at least `value`.
void raise_to(std::atomic<std::int32_t>& counter, std::int32_t value) {
  // On failure compare_exchange_weak reloads seen, so the loop ends once the counter reaches
  // value, even if the page raised it meanwhile. The counter never goes down.
  std::int32_t seen = counter.load();
  while (seen < value && !counter.compare_exchange_weak(seen, value)) {
  }
}

}  // namespace

PageVoices::Counts* PageVoices::find(std::uint32_t voice) {
  // Voice 0, numbers past the end and closed voices all give null. Closed voices keep their entry.
  if (voice == 0 || voice > voices_.size()) return nullptr;
  Counts& counts = voices_[voice - 1];
  return counts.open ? &counts : nullptr;
}

int PageVoices::open(const VoiceSource& source, std::uint32_t* voice) {
  std::lock_guard lock(mutex_);
  // Asked only once. Without audio, every later open fails at once with no call to the page.
  if (audio_ < 0) audio_ = MAIN_THREAD_EM_ASM_INT({ return Module.kelvroDesktop.hasAudio(); });
  if (audio_ == 0) return kWaveNoAudioDevice;
  Counts& counts = voices_.emplace_back();
  counts.open = true;
  *voice = static_cast<std::uint32_t>(voices_.size());
  // Waits for the page, as the name is read there.
  MAIN_THREAD_EM_ASM({ Module.kelvroDesktop.openVoice($0, UTF8ToString($1), $2); }, *voice,
                     source.name.c_str(), &counts.ends);
  return kWaveOk;
}

int PageVoices::play(std::uint32_t voice) {
  std::lock_guard lock(mutex_);
  Counts* counts = find(voice);
  if (!counts) return kWaveBadDevice;
  // fetch_add returns the old count, so a voice's first play sends 1.
  const std::int32_t play = counts->plays.fetch_add(1) + 1;
  MAIN_THREAD_ASYNC_EM_ASM({ Module.kelvroDesktop.playVoice($0, $1); }, voice, play);
  return kWaveOk;
}

int PageVoices::playing(std::uint32_t voice, int* playing) {
  std::lock_guard lock(mutex_);
  Counts* counts = find(voice);
  if (!counts) return kWaveBadDevice;
  *playing = counts->ends.load() < counts->plays.load() ? 1 : 0;
  return kWaveOk;
}

int PageVoices::stop(std::uint32_t voice) {
  std::lock_guard lock(mutex_);
  Counts* counts = find(voice);
  if (!counts) return kWaveBadDevice;
  // Making ends equal to plays lets playing report 0 at once, without waiting for the page.
  raise_to(counts->ends, counts->plays.load());
  MAIN_THREAD_ASYNC_EM_ASM({ Module.kelvroDesktop.stopVoice($0); }, voice);
  return kWaveOk;
}

int PageVoices::close(std::uint32_t voice) {
  std::lock_guard lock(mutex_);
  Counts* counts = find(voice);
  if (!counts) return kWaveBadDevice;
  raise_to(counts->ends, counts->plays.load());
  // The entry stays in the deque, so an end count the page writes after closing still lands in
  // live memory.
  counts->open = false;
  MAIN_THREAD_ASYNC_EM_ASM({ Module.kelvroDesktop.closeVoice($0); }, voice);
  return kWaveOk;
}

}  // namespace platform::detail
