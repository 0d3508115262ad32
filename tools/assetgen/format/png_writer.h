#pragma once

#include <cstdint>
#include <vector>

#include "raster/rgba_image.h"

namespace assetgen {

// A PNG file of 8-bit RGBA: each row with the filter that leaves the
// smallest sum of absolute differences, compressed with our own deflate.
std::vector<std::uint8_t> encode_png_rgba(const RgbaImage& image);

}  // namespace assetgen
