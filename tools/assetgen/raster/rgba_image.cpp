/*
 * Builds RGBA pictures in two ways: from an opaque canvas with a mask of cut-out pixels, or by
 * box-averaging a larger RGBA picture down by an integer factor. Both store fully transparent
 * pixels as all zeros.
 */
#include "raster/rgba_image.h"

namespace assetgen {

RgbaImage with_cut_out(const Canvas& picture, const Mask& transparent) {
  RgbaImage image{picture.width(), picture.height(), {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb colour = picture.at(x, y);
      // Masked pixels become Rgba{}, all zeros, so cut-out pixels carry no stray colour bytes.
      image.pixels.push_back(transparent.at(x, y) ? Rgba{}
                                                  : Rgba{colour.r, colour.g, colour.b, 255});
    }
  }
  return image;
}

namespace {

// Sums of one block: colours weighted by alpha, so see-through samples add
// nothing to the colour.
Rgba average_block(const RgbaImage& large, int left, int top, int factor) {
  int r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < top + factor; ++y) {
    for (int x = left; x < left + factor; ++x) {
      const Rgba p = large.at(x, y);
      r += p.r * p.a;
      g += p.g * p.a;
      b += p.b * p.a;
      a += p.a;
    }
  }
  // A block with no coverage would divide by zero, so it becomes the all-zero transparent pixel
  // instead.
  if (a == 0) return {};
  const int samples = factor * factor;
  // Adding half the divisor rounds to nearest. Example at factor 2: one opaque red sample and
  // three clear ones give r = 255 * 255 and a = 255, so red stays 255 while alpha is (255 + 2) / 4
  // = 64.
  const auto channel = [a](int weighted) {
    return static_cast<std::uint8_t>((weighted + a / 2) / a);
  };
  return {channel(r), channel(g), channel(b),
          static_cast<std::uint8_t>((a + samples / 2) / samples)};
}

}  // namespace

RgbaImage averaged_down(const RgbaImage& large, int factor) {
  // Integer division drops any rows or columns past the last whole block, so a picture 33 wide at
  // factor 4 gives 8 pixels.
  RgbaImage small{large.width / factor, large.height / factor, {}};
  small.pixels.reserve(static_cast<std::size_t>(small.width * small.height));
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x)
      small.pixels.push_back(average_block(large, x * factor, y * factor, factor));
  return small;
}

}  // namespace assetgen
