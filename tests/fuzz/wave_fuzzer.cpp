// Any bytes through the wave-file reader, as a player may drop anything into
// the sound folder. A file it accepts must describe something the players
// can play: a format they know, no more sample bytes than the file holds,
// and a duration that covers every one of them.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/wave_file.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto format = platform::detail::parse_wave(std::span(data, size));
  if (!format) return 0;
  Check(format->channels == 1 || format->channels == 2);
  Check(format->bits_per_sample == 8 || format->bits_per_sample == 16);
  Check(format->sample_rate >= 1000 && format->sample_rate <= 192000);
  Check(format->data_bytes <= size);
  const std::uint64_t bytes_per_second =
      std::uint64_t{format->sample_rate} * format->channels * (format->bits_per_sample / 8u);
  const std::uint64_t covered = std::uint64_t{format->duration_ms} * bytes_per_second;
  Check(covered >= std::uint64_t{format->data_bytes} * 1000);
  // Rounded up by less than one millisecond.
  Check(covered < std::uint64_t{format->data_bytes} * 1000 + bytes_per_second);
  return 0;
}
