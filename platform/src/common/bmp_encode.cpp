/*
 * Builds a 24-bit uncompressed BMP file in memory from the caller's pixel rows. It checks the
 * dimensions and buffer size, writes the file and info headers, then copies each row into a
 * 4-byte-aligned slot. Any bad input yields an empty vector.
 */
#include <cstring>

#include "common/bmp_format.h"
#include "platform/bitmap.h"
#include "platform/bmp.h"
#include "platform/pixel_layout.h"

namespace platform {

using namespace detail::bmp_format;

std::vector<std::uint8_t> encode_bmp24(int width, int height,
                                       std::span<const std::uint8_t> pixels) {
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return {};
  // Widened to 64 bits so that the product of two sides cannot overflow int before the pixel-count
  // check.
  if (std::int64_t{width} * height > kMaxBitmapPixels) return {};
  const std::size_t row_size = row_bytes(width);
  if (pixels.size() != row_size * static_cast<std::size_t>(height)) return {};

  // File rows are padded to 4 bytes and, with a positive height, stored
  // bottom-up: the same order as our own rows.
  const std::size_t stride = (row_size + 3) / 4 * 4;
  const std::size_t data_offset = kFileHeaderSize + kInfoHeaderSize;
  // For example, a row_size of 15 gives a stride of 16, so each file row carries one padding byte.
  const std::size_t data_size = stride * static_cast<std::size_t>(height);
  // Zero-filled, so the padding after each row and every header field left unwritten stay zero.
  std::vector<std::uint8_t> file(data_offset + data_size, 0);
  file[0] = 'B';
  file[1] = 'M';
  write_u32(file, kFileSize, static_cast<std::uint32_t>(file.size()));
  write_u32(file, kFilePixelOffset, static_cast<std::uint32_t>(data_offset));
  write_u32(file, kInfoHeaderSizeField, kInfoHeaderSize);
  write_u32(file, kInfoWidth, static_cast<std::uint32_t>(width));
  write_u32(file, kInfoHeight, static_cast<std::uint32_t>(height));
  write_u16(file, kInfoPlanes, 1);
  write_u16(file, kInfoDepth, 24);
  write_u32(file, kInfoCompression, kUncompressed);
  write_u32(file, kInfoImageSize, static_cast<std::uint32_t>(data_size));
  for (int row = 0; row < height; ++row) {
    // Each source row lands at its own stride offset. Only row_size bytes are copied, so the
    // padding stays zero.
    std::memcpy(file.data() + data_offset + static_cast<std::size_t>(row) * stride,
                pixels.data() + static_cast<std::size_t>(row) * row_size, row_size);
  }
  return file;
}

}  // namespace platform
