#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Why an ICO file gave no picture.
enum class IcoError {
  none,
  truncated,       // shorter than its directory, or an entry's data lies outside the file
  bad_directory,   // not an icon file (reserved or type fields), or no entries
  bad_entry,       // an entry's header contradicts itself or its directory
  no_usable_entry  // well formed, but no entry is a 32-bit bitmap
};

const char* describe(IcoError error);

// One picture of an icon: width x height pixels 0xAARRGGBB, rows top-down,
// alpha straight (not multiplied into the colours).
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// Icons are small; an entry claiming more is damaged or not an icon.
constexpr int kMaxIconSide = 256;

// Decodes the 32-bit entries of an ICO file (BITMAPINFOHEADER with doubled
// height, bottom-up blue-green-red-alpha rows, then the 1-bit AND mask), in
// directory order. Entries of other depths and PNG entries are passed over.
// An entry whose alpha is zero throughout takes its transparency from the
// mask instead. Never reads past `file`; `out` changes only on success.
IcoError decode_ico(std::span<const std::uint8_t> file, std::vector<IconPicture>& out);

}  // namespace platform
