#pragma once

#include <cstdint>
#include <vector>

#include "raster/canvas.h"
#include "raster/mask.h"

namespace assetgen {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A top-down picture with an alpha channel, for the icons that desktops show
// over any background. A pixel with alpha 0 is stored as all zeros, so equal
// pictures have equal bytes.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row 0 at the top

  Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The canvas with the pixels set in `transparent` fully see-through and the
// rest opaque.
RgbaImage with_cut_out(const Canvas& picture, const Mask& transparent);

// Averages every `factor` x `factor` block of a picture drawn that many times
// larger into one pixel: colour weighted by coverage, alpha the coverage. The
// shapes' edges come out smooth instead of stair-stepped.
RgbaImage averaged_down(const RgbaImage& large, int factor);

}  // namespace assetgen
