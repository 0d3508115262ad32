/*
 * Parses the headers of a RIFF/WAVE file, held in memory or on disk, into a WaveFormat. Both entry
 * points give parse_chunks a ReadBytes callback, so one chunk walk serves a byte span and a file
 * stream alike. The walk checks the 12-byte RIFF/WAVE preamble, then steps from chunk header to
 * chunk header until it has both the format and data chunks. It accepts only the PCM layouts
 * read_format_chunk allows, and fills in data_bytes and a rounded-up duration.
 */
#include "common/wave_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace platform::detail {
namespace {

// Reads `length` bytes from offset `at` of the file into `out`; false when
// they are not all there.
using ReadBytes = std::function<bool(std::uint64_t at, std::size_t length, std::uint8_t* out)>;

// Little-endian. The top byte is widened to 32 bits before its shift, because a byte above 0x7F
// promoted to int and shifted by 24 would overflow a signed int.
std::uint32_t read_u32(const std::uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t read_u16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

bool has_tag(const std::uint8_t* bytes, const char (&tag)[5]) {
  return std::memcmp(bytes, tag, 4) == 0;
}

// The 16 bytes every PCM format chunk starts with.
bool read_format_chunk(const std::uint8_t* chunk, WaveFormat& format) {
  const std::uint16_t encoding = read_u16(chunk);
  format.channels = read_u16(chunk + 2);
  format.sample_rate = read_u32(chunk + 4);
  // The bits per sample sit at offset 14; the byte rate and block align at offsets 8 and 12 are
  // neither read nor checked.
  format.bits_per_sample = read_u16(chunk + 14);
  const bool pcm = encoding == 1;
  const bool channels_ok = format.channels == 1 || format.channels == 2;
  const bool depth_ok = format.bits_per_sample == 8 || format.bits_per_sample == 16;
  // With these checks, bytes_per_second in duration_of is at least 1000, so its division never
  // divides by zero.
  const bool rate_ok = format.sample_rate >= 1000 && format.sample_rate <= 192000;
  return pcm && channels_ok && depth_ok && rate_ok;
}

std::uint32_t duration_of(const WaveFormat& format) {
  const std::uint64_t bytes_per_second =
      std::uint64_t{format.sample_rate} * format.channels * (format.bits_per_sample / 8);
  // Rounds up. For example, 44100 Hz stereo 16-bit gives 176400 bytes per second, and 1000 data
  // bytes give (1000000 + 176399) / 176400 = 6 ms, where truncation would give 5.
  return static_cast<std::uint32_t>(
      (std::uint64_t{format.data_bytes} * 1000 + bytes_per_second - 1) / bytes_per_second);
}

// Walks the chunks by their headers alone: the samples themselves are never
// read, so a file of any length costs a few small reads.
std::optional<WaveFormat> parse_chunks(std::uint64_t file_size, const ReadBytes& read) {
  std::array<std::uint8_t, 16> bytes{};
  if (!read(0, 12, bytes.data()) || !has_tag(bytes.data(), "RIFF") ||
      !has_tag(bytes.data() + 8, "WAVE")) {
    return {};
  }
  WaveFormat format;
  bool have_format = false;
  bool have_data = false;
  std::uint64_t at = 12;
  // Stops once no full 8-byte header remains or both chunks are found, so chunks after them are
  // never read.
  while (at + 8 <= file_size && !(have_format && have_data)) {
    if (!read(at, 8, bytes.data())) return {};
    const bool is_format = has_tag(bytes.data(), "fmt ");
    const bool is_data = has_tag(bytes.data(), "data");
    const std::uint32_t size = read_u32(bytes.data() + 4);
    const std::uint64_t body = at + 8;
    // How much of the body the file really holds; at + 8 <= file_size keeps the subtraction from
    // wrapping.
    const std::uint64_t present = std::min<std::uint64_t>(size, file_size - body);
    if (is_format) {
      // A format chunk cut short or under 16 bytes rejects the file, unlike a cut-short data
      // chunk.
      if (present < size || size < 16 || !read(body, 16, bytes.data()) ||
          !read_format_chunk(bytes.data(), format)) {
        return {};
      }
      have_format = true;
    } else if (is_data) {
      // A data chunk cut short still plays what is there.
      format.data_bytes = static_cast<std::uint32_t>(present);
      have_data = true;
    }
    // A chunk running past the end leaves nothing after it; the check below decides the result.
    if (present < size) break;
    // For example, a chunk of size 17 at offset 12 has its body at 20, so the next header is at 20
    // + 17 + 1 = 38.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  // Either chunk may come first, since each is tracked by its own flag and read_format_chunk does
  // not touch data_bytes.
  if (!have_format || !have_data) return {};
  format.duration_ms = duration_of(format);
  return format;
}

}  // namespace

std::optional<WaveFormat> parse_wave(std::span<const std::uint8_t> file) {
  return parse_chunks(file.size(), [file](std::uint64_t at, std::size_t length, std::uint8_t* out) {
    // Checks at first so that the size minus at cannot wrap, and never computes at + length, which
    // could overflow.
    if (at > file.size() || file.size() - at < length) return false;
    std::memcpy(out, file.data() + at, length);
    return true;
  });
}

std::optional<WaveFormat> read_wave_format(const std::string& path) {
  std::error_code error;
  // The length comes from the file system, so the walk's bounds are known without reading the
  // samples.
  const std::uint64_t size = std::filesystem::file_size(path, error);
  if (error) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return parse_chunks(size, [&in](std::uint64_t at, std::size_t length, std::uint8_t* out) {
    // A short read leaves eof or fail set, which would make every later seek and read fail;
    // clearing the state lets each read stand alone, and gcount tells whether all bytes arrived.
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(length));
    return in.gcount() == static_cast<std::streamsize>(length);
  });
}

}  // namespace platform::detail
