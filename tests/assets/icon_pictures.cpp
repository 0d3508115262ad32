/*
 * Decodes the committed icon files back into top-down RGBA pictures so tests can compare them
 * pixel by pixel. read_png_rgba walks the PNG chunks, checks each one's CRC with zlib's crc32,
 * joins the IDAT bodies, inflates them with uncompress and reverses each row's filter before
 * copying pixels out. read_icon_entry follows an icon directory entry to its bitmap and reads the
 * bottom-up rows together with the AND mask. Both readers pass every pixel through
 * see_through_as_zero and return an empty picture on any mismatch.
 */
#include "icon_pictures.h"

#include <zlib.h>

#include <cstdlib>
#include <string>

namespace asset_test {

namespace {

// Icon file layout: a 6-byte header, 16 bytes per directory entry, and a 40-byte info header
// before each bitmap.
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

// PNG stores its numbers big-endian. A read that would run past the end gives 0 instead.
std::uint32_t big_u32(const Bytes& bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return 0;
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// Bitmap rows are padded to whole 32-bit words: 16 px at 4 bits is 8 bytes, and at 1 bit it is 4
// bytes.
std::size_t stride(std::size_t width, std::size_t bits) {
  return (width * bits + 31) / 32 * 4;
}

// Picks the neighbour closest to left + up - up_left, with ties going to left, then up. For left
// 10, up 20 and up_left 15, the estimate is 15 and the distances are 5, 5 and 0, so up_left wins.
int paeth(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return left;
  return to_up <= to_up_left ? up : up_left;
}

// Undoes the filters in place; false on an unknown filter type.
bool unfilter(Bytes& data, std::size_t width, std::size_t height) {
  const std::size_t row_size = width * 4;
  for (std::size_t y = 0; y < height; ++y) {
    // Each row is one filter byte followed by width * 4 bytes, since IHDR has already been checked
    // to be 8-bit RGBA.
    const std::size_t start = y * (row_size + 1);
    const int type = data[start];
    if (type > 4) return false;
    for (std::size_t i = 0; i < row_size; ++i) {
      const std::size_t at = start + 1 + i;
      // Neighbours outside the picture count as 0. "Left" is 4 bytes back (one pixel), and "up" is
      // one row plus its filter byte back.
      const int left = i >= 4 ? data[at - 4] : 0;
      const int up = y > 0 ? data[at - row_size - 1] : 0;
      const int up_left = y > 0 && i >= 4 ? data[at - row_size - 5] : 0;
      const int predicted = type == 1   ? left
                            : type == 2 ? up
                            : type == 3 ? (left + up) / 2
                            : type == 4 ? paeth(left, up, up_left)
                                        : 0;
      // Sums wrap modulo 256. Restoring in place works because each prediction reads bytes that
      // have already been restored, in earlier rows and earlier in this row.
      data[at] = static_cast<std::uint8_t>(data[at] + predicted);
    }
  }
  return true;
}

Rgba see_through_as_zero(Rgba p) {
  return p.a == 0 ? Rgba{} : p;
}

}  // namespace

IconPicture read_png_rgba(const Bytes& file) {
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) return {};
  std::size_t width = 0, height = 0;
  Bytes compressed;
  // Each chunk costs 12 bytes beyond its body: length, type and CRC. The loop stops once fewer
  // than 12 bytes remain.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = big_u32(file, at);
    if (at + 12 + length > file.size()) return {};
    const std::string type(file.begin() + static_cast<long>(at + 4),
                           file.begin() + static_cast<long>(at + 8));
    const std::uint8_t* body = file.data() + at + 8;
    // The CRC covers the type and the body but not the length field.
    const auto checked = crc32(0, file.data() + at + 4, static_cast<uInt>(length + 4));
    if (checked != big_u32(file, at + 8 + length)) return {};
    if (type == "IHDR") {
      width = big_u32(file, at + 8);
      height = big_u32(file, at + 12);
      // The body bytes at 8, 9 and 12 are the bit depth, the colour type and the interlace method.
      if (body[8] != 8 || body[9] != 6 || body[12] != 0) return {};  // 8-bit RGBA, progressive
    }
    if (type == "IDAT") compressed.insert(compressed.end(), body, body + length);
    at += 12 + length;
  }
  // The inflated size must match exactly: 16 by 16 px gives 16 * 65 = 1040 bytes.
  Bytes data(height * (width * 4 + 1));
  uLongf size = data.size();
  if (uncompress(data.data(), &size, compressed.data(), compressed.size()) != Z_OK ||
      size != data.size() || !unfilter(data, width, height))
    return {};
  IconPicture picture{static_cast<int>(width), static_cast<int>(height), {}};
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      // The + 1 skips the row's filter byte.
      const std::size_t i = y * (width * 4 + 1) + 1 + x * 4;
      picture.pixels.push_back(
          see_through_as_zero({data[i], data[i + 1], data[i + 2], data[i + 3]}));
    }
  }
  return picture;
}

IconPicture read_icon_entry(const Bytes& file, std::size_t index) {
  if (index >= u16_at(file, 4)) return {};
  const std::size_t entry = kDirectorySize + index * kEntrySize;
  const std::size_t offset = u32_at(file, entry + 12);
  // A width byte of 0 means 256 px.
  const std::size_t size = file[entry] == 0 ? 256 : file[entry];
  const std::size_t bits = u16_at(file, offset + 14);
  // The bitmap height counts both the colour rows and the mask rows, hence twice the size.
  if (u32_at(file, offset + 4) != size || u32_at(file, offset + 8) != 2 * size) return {};
  const std::size_t palette = offset + kInfoHeaderSize;
  // Only 4-bit images carry a palette, of 16 colours with 4 bytes each.
  const std::size_t colours = palette + (bits == 4 ? 16 * 4 : 0);
  const std::size_t mask = colours + stride(size, bits) * size;
  if (mask + stride(size, 1) * size > file.size() || (bits != 4 && bits != 32)) return {};

  IconPicture picture{static_cast<int>(size), static_cast<int>(size), {}};
  for (std::size_t y = 0; y < size; ++y) {
    // Rows are stored bottom-up, so y = 0 reads the last stored row.
    const std::size_t row = colours + (size - 1 - y) * stride(size, bits);
    const std::size_t mask_row = mask + (size - 1 - y) * stride(size, 1);
    for (std::size_t x = 0; x < size; ++x) {
      // Mask bits run from the high bit down: x = 9 reads byte 1, bit 0x40. A set bit hides the
      // pixel.
      const bool hidden = (file[mask_row + x / 8] & (0x80 >> (x % 8))) != 0;
      Rgba p;
      if (bits == 4) {
        // Even x takes the high nibble.
        const int nibble = (file[row + x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
        const std::size_t c = palette + static_cast<std::size_t>(nibble) * 4;
        // Palette entries and 32-bit pixels store blue, green, red in that order.
        p = {file[c + 2], file[c + 1], file[c], hidden ? 0 : 255};
      } else {
        const std::size_t c = row + x * 4;
        p = {file[c + 2], file[c + 1], file[c], file[c + 3]};
        if (hidden != (p.a == 0)) return {};  // the mask must agree with alpha
      }
      picture.pixels.push_back(see_through_as_zero(p));
    }
  }
  return picture;
}

}  // namespace asset_test
