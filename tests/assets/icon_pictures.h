#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "committed_files.h"

namespace asset_test {

struct Rgba {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// An icon picture read back from a committed file, top-down; see-through
// pixels compare as all zeros whatever colour a file stores under them.
// Empty (size 0) when the file is not what its reader expects.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// An 8-bit RGBA PNG file: the chunk checksums, the zlib stream and each
// row's filter are checked on the way.
IconPicture read_png_rgba(const Bytes& file);

// Entry `index` of an icon file, 4-bit with its palette or 32-bit with alpha,
// the AND mask applied.
IconPicture read_icon_entry(const Bytes& file, std::size_t index);

}  // namespace asset_test
