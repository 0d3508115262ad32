// Icon files: a six-byte header, a directory of 16-byte entries, and each
// entry's picture where its directory entry says. Every offset and size comes
// from the file and is checked before it is used.

#include <cstddef>
#include <utility>

#include "common/bmp_format.h"
#include "platform/ico.h"

namespace platform {
namespace {

using detail::bmp_format::read_i32;
using detail::bmp_format::read_u16;
using detail::bmp_format::read_u32;

using Index = std::int64_t;  // every sum of two 32-bit fields fits

constexpr Index kHeaderSize = 6;
constexpr Index kEntrySize = 16;
constexpr unsigned kIconType = 1;
constexpr Index kEntryBytes = 8;    // u32, how long the picture is
constexpr Index kEntryOffset = 12;  // u32, where it starts
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr std::uint8_t kPngSignature[4] = {0x89, 'P', 'N', 'G'};

struct Entry {
  Index offset = 0;
  Index bytes = 0;
};

// The picture's header fields, relative to the entry's own bytes.
constexpr Index kBitmapWidth = 4;
constexpr Index kBitmapHeight = 8;
constexpr Index kBitmapPlanes = 12;
constexpr Index kBitmapDepth = 14;
constexpr Index kBitmapCompression = 16;

bool is_png(std::span<const std::uint8_t> data) {
  if (data.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (data[i] != kPngSignature[i]) return false;
  return true;
}

Index mask_stride(Index width) {
  return (width + 31) / 32 * 4;
}

// The AND mask's bit for a pixel: 1 means transparent.
bool masked(std::span<const std::uint8_t> mask, Index stride, Index row, Index x) {
  return (mask[static_cast<std::size_t>(row * stride + x / 8)] >> (7 - x % 8)) & 1;
}

// One 32-bit entry into `picture`; bad_entry when its header or size is
// wrong, no_usable_entry when it is a kind of entry this reader passes over.
IcoError decode_entry(std::span<const std::uint8_t> data, IconPicture& picture) {
  if (is_png(data)) return IcoError::no_usable_entry;
  if (data.size() < kBitmapHeaderSize || read_u32(data, 0) != kBitmapHeaderSize) {
    return IcoError::bad_entry;
  }
  const Index width = read_i32(data, kBitmapWidth);
  const Index doubled = read_i32(data, kBitmapHeight);
  if (read_u16(data, kBitmapPlanes) != 1) return IcoError::bad_entry;
  if (read_u16(data, kBitmapDepth) != 32 ||
      read_u32(data, kBitmapCompression) != detail::bmp_format::kUncompressed) {
    return IcoError::no_usable_entry;
  }
  const Index height = doubled / 2;
  if (width < 1 || width > kMaxIconSide || doubled != 2 * height || height < 1 ||
      height > kMaxIconSide) {
    return IcoError::bad_entry;
  }
  const Index colour_bytes = width * height * 4;
  const Index stride = mask_stride(width);
  if (static_cast<Index>(data.size()) < kBitmapHeaderSize + colour_bytes + stride * height) {
    return IcoError::truncated;
  }
  const auto colours = data.subspan(kBitmapHeaderSize, static_cast<std::size_t>(colour_bytes));
  const auto mask = data.subspan(static_cast<std::size_t>(kBitmapHeaderSize + colour_bytes),
                                 static_cast<std::size_t>(stride * height));
  IconPicture decoded{static_cast<int>(width), static_cast<int>(height), {}};
  decoded.argb.resize(static_cast<std::size_t>(width * height));
  bool any_alpha = false;
  for (Index row = 0; row < height; ++row) {
    const Index stored = height - 1 - row;  // rows are kept bottom-up
    for (Index x = 0; x < width; ++x) {
      const std::uint32_t bgra =
          read_u32(colours, static_cast<std::size_t>((stored * width + x) * 4));
      any_alpha = any_alpha || (bgra >> 24) != 0;
      decoded.argb[static_cast<std::size_t>(row * width + x)] = bgra;  // same bytes as 0xAARRGGBB
    }
  }
  if (!any_alpha) {
    // An icon of the kind from before alpha: the mask alone says what shows.
    for (Index row = 0; row < height; ++row) {
      for (Index x = 0; x < width; ++x) {
        std::uint32_t& pixel = decoded.argb[static_cast<std::size_t>(row * width + x)];
        if (!masked(mask, stride, height - 1 - row, x)) pixel |= 0xFF000000u;
      }
    }
  }
  picture = std::move(decoded);
  return IcoError::none;
}

}  // namespace

const char* describe(IcoError error) {
  switch (error) {
    case IcoError::none:
      return "no error";
    case IcoError::truncated:
      return "the icon file ends before the data it promises";
    case IcoError::bad_directory:
      return "not an icon file";
    case IcoError::bad_entry:
      return "an icon entry is damaged";
    case IcoError::no_usable_entry:
      return "the icon file has no 32-bit picture";
  }
  return "unknown icon error";
}

IcoError decode_ico(std::span<const std::uint8_t> file, std::vector<IconPicture>& out) {
  const Index size = static_cast<Index>(file.size());
  if (size < kHeaderSize) return IcoError::truncated;
  if (read_u16(file, 0) != 0 || read_u16(file, 2) != kIconType) return IcoError::bad_directory;
  const Index count = read_u16(file, 4);
  if (count == 0) return IcoError::bad_directory;
  if (size < kHeaderSize + count * kEntrySize) return IcoError::truncated;

  std::vector<IconPicture> pictures;
  for (Index i = 0; i < count; ++i) {
    const Index at = kHeaderSize + i * kEntrySize;
    const Entry entry{read_u32(file, static_cast<std::size_t>(at + kEntryOffset)),
                      read_u32(file, static_cast<std::size_t>(at + kEntryBytes))};
    if (entry.offset < kHeaderSize + count * kEntrySize) return IcoError::bad_entry;
    if (entry.offset + entry.bytes > size) return IcoError::truncated;
    IconPicture picture;
    const IcoError result = decode_entry(
        file.subspan(static_cast<std::size_t>(entry.offset), static_cast<std::size_t>(entry.bytes)),
        picture);
    if (result == IcoError::no_usable_entry) continue;
    if (result != IcoError::none) return result;
    pictures.push_back(std::move(picture));
  }
  if (pictures.empty()) return IcoError::no_usable_entry;
  out = std::move(pictures);
  return IcoError::none;
}

}  // namespace platform
