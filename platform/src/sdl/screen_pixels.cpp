/*
 * Copies a window's screen bitmap into a 32-bit target, enlarged by an integer scale, with its
 * top-left corner at (x, y) and clipped to the target. Each source row is widened once into the
 * caller's reusable row buffer. It is then copied to each of its scale target lines that fall
 * inside the target.
 */
#include "sdl/screen_pixels.h"

#include <algorithm>
#include <cstring>

#include "common/bitmap_internal.h"

namespace platform::detail {
namespace {

// One row of the screen, each pixel repeated `scale` times.
void widen_row(const std::uint8_t* source, int pixels, int scale, std::uint32_t* target) {
  for (int x = 0; x < pixels; ++x, source += 3) {
    // Source bytes are blue, green, red; the result is 0xAARRGGBB with full alpha.
    const std::uint32_t pixel =
        0xFF000000u | std::uint32_t{source[2]} << 16 | std::uint32_t{source[1]} << 8 | source[0];
    for (int copy = 0; copy < scale; ++copy) {
      *target++ = pixel;
    }
  }
}

}  // namespace

void write_screen(const Bitmap& screen, int scale, int x, int y, const PixelTarget& target,
                  std::vector<std::uint32_t>& row) {
  const int wide = screen.width() * scale;
  row.resize(static_cast<std::size_t>(wide));
  // The columns of the widened row that land inside the target.
  const int first = std::max(0, -x);
  // Example: width 100 at scale 2 gives wide 200; with x = -30 and a target 150 wide, first is 30
  // and last is min(200, 180) = 180, so widened columns 30 to 179 land on target columns 0 to 149.
  const int last = std::min(wide, target.size.width - x);
  if (first >= last) return;
  const auto span = static_cast<std::size_t>(last - first) * sizeof(std::uint32_t);
  const std::size_t source_stride = row_bytes(screen.width());

  for (int source_row = 0; source_row < screen.height(); ++source_row) {
    const int top = y + source_row * scale;
    // Skips source rows whose scale lines all lie above or below the target.
    if (top + scale <= 0 || top >= target.size.height) continue;
    // The screen keeps its bottom row first.
    const std::uint8_t* source =
        screen.bits() + static_cast<std::size_t>(screen.height() - 1 - source_row) * source_stride;
    widen_row(source, screen.width(), scale, row.data());
    for (int line = std::max(top, 0); line < std::min(top + scale, target.size.height); ++line) {
      std::memcpy(target.pixels + static_cast<std::size_t>(line) * target.pitch +
                      static_cast<std::size_t>(x + first) * sizeof(std::uint32_t),
                  row.data() + first, span);
    }
  }
}

}  // namespace platform::detail
