#pragma once

#include <cstdint>
#include <vector>

#include "raster/indexed_image.h"
#include "raster/mask.h"
#include "raster/rgba_image.h"

namespace assetgen {

// One picture of an icon group: 16 colours, and a mask of the pixels that
// let the desktop show through.
struct IconImage {
  IndexedImage pixels;  // palette of exactly 16 entries
  Mask transparent;     // same size; set where the icon is see-through
};

// An icon file: the directory, then each image as an info header (height
// doubled for the two planes), colour table, 4-bit colour rows and 1-bit mask rows.
std::vector<std::uint8_t> encode_icon_group(const std::vector<IconImage>& images);

// An icon file of 32-bit pictures with alpha, for desktops that show the
// window's icon in colour: each image an info header (height doubled), rows of
// blue-green-red-alpha bottom-up, then the 1-bit mask of the fully see-through
// pixels for readers that ignore alpha.
std::vector<std::uint8_t> encode_icon_rgba(const std::vector<RgbaImage>& images);

}  // namespace assetgen
