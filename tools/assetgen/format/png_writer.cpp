/*
 * Builds a complete PNG file from an RGBA image in memory. Each row becomes RGBA bytes and is
 * filtered with whichever of the five PNG filters gives the smallest byte-magnitude sum. The row
 * is then prefixed by its filter type, and all rows go through zlib_compress into one IDAT chunk.
 * The file is the signature followed by IHDR, IDAT and IEND chunks, and append_chunk frames each
 * one with its length and CRC.
 */
#include "format/png_writer.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "format/deflate.h"

namespace assetgen {

namespace {

// Filters predict from the byte one pixel back, which for 8-bit RGBA is four bytes earlier in the
// row.
constexpr int kBytesPerPixel = 4;
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The reflected CRC-32 that PNG chunks carry, computed one bit at a time without a table. 0u -
// (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is XORed in
// without a branch.
std::uint32_t crc32(std::span<const std::uint8_t> data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

void append_big_endian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts only the data, but the CRC covers the four type letters and the data, so both
// are copied into one buffer before hashing.
void append_chunk(std::vector<std::uint8_t>& out, std::string_view type,
                  std::span<const std::uint8_t> data) {
  append_big_endian(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> checked(type.begin(), type.end());
  checked.insert(checked.end(), data.begin(), data.end());
  out.insert(out.end(), checked.begin(), checked.end());
  append_big_endian(out, crc32(checked));
}

// Ties go to left, then to up. Example: left 10, up 20 and up_left 15 give estimate 15 and
// distances 5, 5 and 0, so up_left is returned.
std::uint8_t paeth(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return static_cast<std::uint8_t>(left);
  if (to_up <= to_up_left) return static_cast<std::uint8_t>(up);
  return static_cast<std::uint8_t>(up_left);
}

// The row after filter `type` (0 none, 1 sub, 2 up, 3 average, 4 paeth).
std::vector<std::uint8_t> filtered(const std::vector<std::uint8_t>& row,
                                   const std::vector<std::uint8_t>& above, int type) {
  std::vector<std::uint8_t> out(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
    const int up = above[i];
    const int up_left = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
    int predicted = 0;
    if (type == 1) predicted = left;
    if (type == 2) predicted = up;
    if (type == 3) predicted = (left + up) / 2;
    if (type == 4) predicted = paeth(left, up, up_left);
    // The subtraction wraps modulo 256, and the decoder undoes it by adding the same prediction
    // back.
    out[i] = static_cast<std::uint8_t>(row[i] - predicted);
  }
  return out;
}

// Reads each filtered byte as a signed difference, so 255 costs 1 just as 1 does, and a row of
// small deltas scores low.
int cost(const std::vector<std::uint8_t>& row) {
  int sum = 0;
  for (const std::uint8_t byte : row)
    sum += byte < 128 ? byte : 256 - byte;
  return sum;
}

std::vector<std::uint8_t> row_bytes(const RgbaImage& image, int y) {
  std::vector<std::uint8_t> row;
  for (int x = 0; x < image.width; ++x) {
    const Rgba p = image.at(x, y);
    row.insert(row.end(), {p.r, p.g, p.b, p.a});
  }
  return row;
}

std::vector<std::uint8_t> filtered_scanlines(const RgbaImage& image) {
  std::vector<std::uint8_t> data;
  // The row above the first is taken as all zeros, which makes the up filter on row 0 the same as
  // no filter.
  std::vector<std::uint8_t> above(static_cast<std::size_t>(image.width * kBytesPerPixel), 0);
  for (int y = 0; y < image.height; ++y) {
    const std::vector<std::uint8_t> row = row_bytes(image, y);
    int best_type = 0;
    std::vector<std::uint8_t> best = row;
    for (int type = 1; type <= 4; ++type) {
      std::vector<std::uint8_t> candidate = filtered(row, above, type);
      // Strict less-than keeps the lower filter type on ties, so the unfiltered row wins unless
      // some filter beats it.
      if (cost(candidate) < cost(best)) {
        best = std::move(candidate);
        best_type = type;
      }
    }
    data.push_back(static_cast<std::uint8_t>(best_type));
    data.insert(data.end(), best.begin(), best.end());
    // The next row must be predicted from this row's raw bytes, not its filtered ones, because the
    // decoder rebuilds rows from raw values.
    above = row;
  }
  return data;
}

}  // namespace

std::vector<std::uint8_t> encode_png_rgba(const RgbaImage& image) {
  // IHDR holds 13 bytes: the width and height as big-endian words, then the five single-byte
  // fields below.
  std::vector<std::uint8_t> header;
  append_big_endian(header, static_cast<std::uint32_t>(image.width));
  append_big_endian(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no interlace

  std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
  append_chunk(file, "IHDR", header);
  append_chunk(file, "IDAT", zlib_compress(filtered_scanlines(image)));
  // IEND carries no data, but it still gets a length of 0 and its CRC.
  append_chunk(file, "IEND", {});
  return file;
}

}  // namespace assetgen
