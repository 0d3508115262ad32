#pragma once

// The one description of the platform's 24-bit pixels and of clipping a
// rectangle to them, for the platform's own drawing and for the media
// library's, which works on the same pixel stores.
//
// Layout: 3 bytes a pixel in the order blue, green, red; rows stored
// bottom-up (the first row in memory is the bottom row); each row exactly
// width * 3 bytes, one after the other without padding.
//
// Clipping is done in 64-bit arithmetic, so that any int rectangle, however
// far outside a surface, is safe.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int kBytesPerPixel = 3;

// Bytes of one row of a surface `width` pixels wide.
constexpr std::size_t row_bytes(int width) {
  return static_cast<std::size_t>(width) * kBytesPerPixel;
}

// Bytes from a pixel to the one below it: negative, as rows are stored bottom-up.
constexpr std::ptrdiff_t row_step_down(int width) {
  return -static_cast<std::ptrdiff_t>(row_bytes(width));
}

// Where pixel (x, y), y counted from the top, starts in a surface of the
// given size; the pixel must lie inside it.
constexpr std::size_t pixel_offset(int width, int height, std::int64_t x, std::int64_t y) {
  const auto row_from_bottom = static_cast<std::size_t>(height - 1 - y);
  return row_from_bottom * row_bytes(width) + static_cast<std::size_t>(x) * kBytesPerPixel;
}

// The half-open interval first <= k < end of offsets along one axis.
struct PixelRange {
  std::int64_t first = 0;
  std::int64_t end = 0;

  constexpr bool empty() const { return first >= end; }
  constexpr std::int64_t count() const { return end - first; }
};

constexpr PixelRange intersect(PixelRange a, PixelRange b) {
  return {std::max(a.first, b.first), std::min(a.end, b.end)};
}

// The offsets 0 <= k < length for which origin + k lies on a side of `size`.
constexpr PixelRange offsets_inside(std::int64_t origin, std::int64_t length, std::int64_t size) {
  return intersect({0, length}, {-origin, size - origin});
}

// One axis of a same-size copy of `length` pixels from `from` on a side of
// `from_size` to `to` on a side of `to_size`: the offsets k for which both
// from + k and to + k lie inside their surfaces.
constexpr PixelRange copy_offsets(std::int64_t length, std::int64_t to, std::int64_t to_size,
                                  std::int64_t from, std::int64_t from_size) {
  return intersect(offsets_inside(to, length, to_size), offsets_inside(from, length, from_size));
}

}  // namespace platform
