/*
 * Writes icon files from two kinds of picture: 16-colour indexed images with a transparency mask,
 * and 32-bit images with alpha. Each picture is encoded as an info header, its colour rows and
 * then its 1-bit mask rows, both stored bottom-up, with the header height doubled to cover the
 * two. icon_file then puts a directory in front, whose entries give each image's size, colour
 * count, depth, byte length and file offset; the offsets run on from the end of the directory in
 * the order the images are given.
 */
#include "format/ico_writer.h"

#include "format/byte_writer.h"
#include "format/dib.h"

namespace assetgen {

namespace {

constexpr int kIconBits = 4;
// A 6-byte header and 16 bytes per entry, so in a two-image file the first image starts at 6 + 2 *
// 16 = 38.
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

std::vector<std::uint8_t> mask_rows(const Mask& transparent) {
  // Each mask row takes row_stride bytes at 1 bit a pixel and starts zeroed, so padding bits and
  // opaque pixels stay 0.
  const std::uint32_t stride = row_stride(transparent.width(), 1);
  std::vector<std::uint8_t> rows;
  // Rows go bottom-up, matching the colour rows.
  for (int y = transparent.height() - 1; y >= 0; --y) {
    const std::size_t row_start = rows.size();
    rows.resize(row_start + stride, 0);
    // Pixel x sets bit 7 - x % 8 of byte x / 8, so the leftmost pixel is the high bit: for
    // example, x = 10 sets 0x20 in byte 1.
    for (int x = 0; x < transparent.width(); ++x)
      if (transparent.at(x, y))
        rows[row_start + static_cast<std::size_t>(x / 8)] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
  return rows;
}

// A see-through pixel must be black in the colour plane, so that the
// desktop's AND-then-XOR leaves the background untouched.
IndexedImage blacken_transparent(const IconImage& image) {
  IndexedImage pixels = image.pixels;
  // The last palette entry equal to black is used; if no entry is black, index 0 is used.
  int black = 0;
  for (std::size_t i = 0; i < pixels.palette.size(); ++i)
    if (pixels.palette[i] == kBlack) black = static_cast<int>(i);
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (image.transparent.at(x, y))
        pixels.indices[static_cast<std::size_t>(y * pixels.width + x)] =
            static_cast<std::uint8_t>(black);
  return pixels;
}

std::vector<std::uint8_t> encode_image(const IconImage& image) {
  const IndexedImage pixels = blacken_transparent(image);
  const std::vector<std::uint8_t> colour = pixel_rows_indexed(pixels, kIconBits);
  const std::vector<std::uint8_t> mask = mask_rows(image.transparent);
  InfoHeader header;
  header.width = pixels.width;
  // Twice the height covers the colour rows and the mask rows together.
  header.height = pixels.height * 2;
  header.bits_per_pixel = kIconBits;
  header.image_size = static_cast<std::uint32_t>(colour.size() + mask.size());
  ByteWriter out;
  write_info_header(out, header);
  write_colour_table(out, pixels.palette);
  out.append(colour);
  out.append(mask);
  return out.take();
}

std::vector<std::uint8_t> encode_image_rgba(const RgbaImage& image) {
  ByteWriter colour;
  Mask transparent(image.width, image.height);
  // Written bottom-up in blue, green, red, alpha order, the same row order as the mask.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba p = image.at(x, y);
      colour.u8(p.b);
      colour.u8(p.g);
      colour.u8(p.r);
      colour.u8(p.a);
    }
  }
  // Only fully transparent pixels (alpha 0) are set in the mask; partly transparent edges stay
  // opaque there and rely on alpha alone.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      transparent.set(x, y, image.at(x, y).a == 0);
  const std::vector<std::uint8_t> colour_rows = colour.take();
  const std::vector<std::uint8_t> mask = mask_rows(transparent);
  InfoHeader header;
  header.width = image.width;
  header.height = image.height * 2;
  header.bits_per_pixel = 32;
  header.image_size = static_cast<std::uint32_t>(colour_rows.size() + mask.size());
  ByteWriter out;
  write_info_header(out, header);
  out.append(colour_rows);
  out.append(mask);
  return out.take();
}

struct DirectoryEntry {
  int width = 0;
  int height = 0;
  int colours = 0;  // 0 for more than 256
  int bits_per_pixel = 0;
};

// The directory, then the encoded images in its order.
std::vector<std::uint8_t> icon_file(const std::vector<DirectoryEntry>& entries,
                                    const std::vector<std::vector<std::uint8_t>>& encoded) {
  ByteWriter out;
  out.u16(0);  // reserved
  out.u16(1);  // an icon, not a cursor
  out.u16(static_cast<std::uint16_t>(entries.size()));
  // The first image begins right after the header and all the entries.
  auto offset = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out.u8(static_cast<std::uint8_t>(entries[i].width % 256));  // 0 would mean 256
    out.u8(static_cast<std::uint8_t>(entries[i].height % 256));
    out.u8(static_cast<std::uint8_t>(entries[i].colours));
    out.u8(0);   // reserved
    out.u16(1);  // planes
    out.u16(static_cast<std::uint16_t>(entries[i].bits_per_pixel));
    out.u32(static_cast<std::uint32_t>(encoded[i].size()));
    out.u32(offset);
    // Each image's offset is the previous offset plus the previous image's length, so the images
    // must be appended below in the same order.
    offset += static_cast<std::uint32_t>(encoded[i].size());
  }
  for (const auto& image : encoded)
    out.append(image);
  return out.take();
}

}  // namespace

std::vector<std::uint8_t> encode_icon_group(const std::vector<IconImage>& images) {
  std::vector<DirectoryEntry> entries;
  std::vector<std::vector<std::uint8_t>> encoded;
  for (const IconImage& image : images) {
    // Every entry declares 16 colours at 4 bits, matching the palette that IconImage requires.
    entries.push_back({image.pixels.width, image.pixels.height, 16, kIconBits});
    encoded.push_back(encode_image(image));
  }
  return icon_file(entries, encoded);
}

std::vector<std::uint8_t> encode_icon_rgba(const std::vector<RgbaImage>& images) {
  std::vector<DirectoryEntry> entries;
  std::vector<std::vector<std::uint8_t>> encoded;
  for (const RgbaImage& image : images) {
    // A colour count of 0 with 32 bits marks a truecolour entry with no palette.
    entries.push_back({image.width, image.height, 0, 32});
    encoded.push_back(encode_image_rgba(image));
  }
  return icon_file(entries, encoded);
}

}  // namespace assetgen
