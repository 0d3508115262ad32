/*
 * Decodes an uncompressed BMP file into the platform's 24-bit bottom-up pixel layout. read_layout
 * checks the signature, the header size and the picture fields, then uses place_data to check that
 * the palette and every pixel row lie inside the file. Only after that does decode_pixels read the
 * palette and expand each row, copying 24-bit rows and looking up 1-, 4- and 8-bit indices.
 * decode_bmp builds the result in a local object and moves it into out only when every step
 * succeeded, so out is untouched on any error. All offsets are 64-bit, so the checks against the
 * file's length cannot overflow.
 */
#include <array>
#include <cstddef>
#include <cstring>

#include "common/bmp_format.h"
#include "platform/bitmap.h"
#include "platform/bmp.h"
#include "platform/pixel_layout.h"

namespace platform {
namespace {

using namespace detail::bmp_format;

// Sizes and offsets are held wide: every field is at most 32 bits, so no sum
// or product of two of them overflows.
using Index = std::int64_t;

// What the headers say about the picture, checked against the file's length.
struct Layout {
  Index width = 0;
  Index rows = 0;
  // Set from a negative height in the info header; the file then stores its top row first.
  bool top_down = false;
  int depth = 0;
  Index palette_offset = 0;
  Index palette_count = 0;
  Index palette_entry_size = 0;
  // Read from the file header rather than computed; place_data only checks that it lies at or
  // after the palette's end.
  Index pixel_offset = 0;
  // Bytes per row in the file, padded to a multiple of 4.
  Index row_stride = 0;
};

// The header fields that the two header families share.
struct InfoFields {
  std::uint32_t header_size = 0;
  Index width = 0;
  Index height = 0;
  unsigned planes = 0;
  unsigned depth = 0;
  std::uint32_t compression = 0;
  // 0 means a full palette of 2 to the power depth entries.
  std::uint32_t colours_used = 0;
};

using Colour3 = std::array<std::uint8_t, 3>;  // blue, green, red
using Palette = std::array<Colour3, 256>;

bool known_header_size(std::uint32_t size) {
  switch (size) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case kInfoV2HeaderSize:
    case kInfoV3HeaderSize:
    case kInfoV4HeaderSize:
    case kInfoV5HeaderSize:
      return true;
    default:
      return false;
  }
}

bool known_depth(unsigned depth) {
  return depth == 1 || depth == 4 || depth == 8 || depth == 24;
}

// Reads the info header; the caller has checked that all of it is in the file.
InfoFields read_info_fields(std::span<const std::uint8_t> file, std::uint32_t header_size) {
  InfoFields fields;
  fields.header_size = header_size;
  if (header_size == kCoreHeaderSize) {
    // The core header has unsigned 16-bit sides, always bottom-up, a full palette.
    fields.width = read_u16(file, kCoreWidth);
    fields.height = read_u16(file, kCoreHeight);
    fields.planes = read_u16(file, kCorePlanes);
    fields.depth = read_u16(file, kCoreDepth);
    return fields;
  }
  // Signed fields: a negative height marks a top-down file, and check_picture refuses a negative
  // width.
  fields.width = read_i32(file, kInfoWidth);
  fields.height = read_i32(file, kInfoHeight);
  fields.planes = read_u16(file, kInfoPlanes);
  fields.depth = read_u16(file, kInfoDepth);
  fields.compression = read_u32(file, kInfoCompression);
  fields.colours_used = read_u32(file, kInfoColoursUsed);
  return fields;
}

BmpError check_picture(const InfoFields& fields) {
  if (fields.planes != 1) return BmpError::bad_header;
  if (!known_depth(fields.depth) || fields.compression != kUncompressed) {
    return BmpError::unsupported_format;
  }
  // The height may be negative (top-down) but not 0; the width must be positive.
  if (fields.width <= 0 || fields.height == 0) return BmpError::bad_dimensions;
  const Index rows = fields.height < 0 ? -fields.height : fields.height;
  if (fields.width > kMaxBitmapSide || rows > kMaxBitmapSide) return BmpError::too_large;
  // Each side may pass on its own while the product does not. For example, 16384 x 16384 is
  // 268435456 pixels, above the 67108864 allowed.
  if (fields.width * rows > kMaxBitmapPixels) return BmpError::too_large;
  return BmpError::none;
}

// Where the palette is, how long it is, and where the pixels start.
BmpError place_data(std::span<const std::uint8_t> file, const InfoFields& fields, Layout& layout) {
  const bool core = fields.header_size == kCoreHeaderSize;
  // The palette follows the file header and the info header directly.
  layout.palette_offset = Index{kFileHeaderSize} + fields.header_size;
  // read_palette takes only the first three bytes of each entry, so a fourth byte in the longer
  // entries is skipped.
  layout.palette_entry_size = core ? 3 : 4;
  // A 24-bit file may carry a colour table as a hint; its pixels never use it.
  if (layout.depth <= 8) {
    const Index most = Index{1} << layout.depth;
    const Index used = fields.colours_used;
    // More entries than the depth can index, such as 300 for an 8-bit picture, are refused.
    if (used > most) return BmpError::bad_palette;
    // Example: an 8-bit file with colours_used 0 gets 256 entries. With 16 it gets 16, and
    // expand_row refuses any pixel index of 16 or more.
    layout.palette_count = used != 0 ? used : most;
  }
  const Index palette_end =
      layout.palette_offset + layout.palette_count * layout.palette_entry_size;
  const auto size = static_cast<Index>(file.size());
  if (palette_end > size) return BmpError::truncated;

  layout.pixel_offset = read_u32(file, kFilePixelOffset);
  if (layout.pixel_offset < palette_end) return BmpError::bad_offset;
  // Example: width 3 at 4 bits is 12 bits, (12 + 31) / 32 * 4 = 4 bytes. At 24 bits it is 72 bits,
  // (72 + 31) / 32 * 4 = 12 bytes.
  layout.row_stride = (layout.width * layout.depth + 31) / 32 * 4;
  // Every whole row is checked here, so decode_pixels reads rows without further bounds checks.
  if (layout.pixel_offset + layout.row_stride * layout.rows > size) return BmpError::truncated;
  return BmpError::none;
}

BmpError read_layout(std::span<const std::uint8_t> file, Layout& layout) {
  if (file.size() < 2) return BmpError::truncated;
  if (file[0] != 'B' || file[1] != 'M') return BmpError::bad_signature;
  // The header size field is read only once the file header and that field's 4 bytes are present.
  if (file.size() < kFileHeaderSize + 4) return BmpError::truncated;
  const std::uint32_t header_size = read_u32(file, kInfoHeaderSizeField);
  if (!known_header_size(header_size)) return BmpError::bad_header;
  // The whole info header must be present before read_info_fields reads any of its fields.
  if (file.size() < kFileHeaderSize + header_size) return BmpError::truncated;

  const InfoFields fields = read_info_fields(file, header_size);
  if (BmpError error = check_picture(fields); error != BmpError::none) return error;
  layout.width = fields.width;
  layout.rows = fields.height < 0 ? -fields.height : fields.height;
  layout.top_down = fields.height < 0;
  layout.depth = static_cast<int>(fields.depth);
  return place_data(file, fields, layout);
}

Palette read_palette(std::span<const std::uint8_t> file, const Layout& layout) {
  // Zero-filled, so unused entries are black; expand_row never reaches them because it refuses
  // indices at or past palette_count.
  Palette palette{};
  // For a 24-bit picture palette_count stays 0, so nothing is read.
  for (Index i = 0; i < layout.palette_count; ++i) {
    const auto at = static_cast<std::size_t>(layout.palette_offset + i * layout.palette_entry_size);
    palette[static_cast<std::size_t>(i)] = {file[at], file[at + 1], file[at + 2]};
  }
  return palette;
}

// Palette index of pixel x in a row of 1-, 4- or 8-bit pixels, the leftmost
// pixel in the highest bits of its byte.
unsigned index_at(const std::uint8_t* row, Index x, int depth) {
  // Example at depth 4: x 3 gives bit 12, byte 1, shift 8 - 4 - 4 = 0, the low nibble of the
  // second byte. x 2 gives shift 4, its high nibble.
  const Index bit = x * depth;
  const unsigned byte = row[bit / 8];
  const auto shift = static_cast<unsigned>(8 - depth - bit % 8);
  return (byte >> shift) & ((1u << depth) - 1);
}

BmpError expand_row(const std::uint8_t* in, const Layout& layout, const Palette& palette,
                    std::uint8_t* out) {
  if (layout.depth == 24) {
    // 24-bit files already hold blue, green, red, so the row is copied as it is, leaving out only
    // its padding.
    std::memcpy(out, in, row_bytes(static_cast<int>(layout.width)));
    return BmpError::none;
  }
  for (Index x = 0; x < layout.width; ++x) {
    const unsigned index = index_at(in, x, layout.depth);
    // An index past a palette shortened by colours_used stops the whole decode.
    if (index >= layout.palette_count) return BmpError::bad_palette_index;
    std::memcpy(out + x * kBytesPerPixel, palette[index].data(), kBytesPerPixel);
  }
  return BmpError::none;
}

BmpError decode_pixels(std::span<const std::uint8_t> file, const Layout& layout,
                       std::vector<std::uint8_t>& pixels) {
  const Palette palette = read_palette(file, layout);
  const std::size_t row_size = row_bytes(static_cast<int>(layout.width));
  // Zero-filled before decoding; on error the partly written vector is discarded along with
  // decode_bmp's local result.
  pixels.assign(row_size * static_cast<std::size_t>(layout.rows), 0);
  for (Index r = 0; r < layout.rows; ++r) {
    // Our rows are stored bottom-up like a positive-height file's; a
    // top-down file fills them from the other end.
    const Index stored_row = layout.top_down ? layout.rows - 1 - r : r;
    // Input rows are taken in file order, and the stride steps over each row's padding.
    const std::uint8_t* in = file.data() + layout.pixel_offset + r * layout.row_stride;
    std::uint8_t* out = pixels.data() + static_cast<std::size_t>(stored_row) * row_size;
    if (BmpError error = expand_row(in, layout, palette, out); error != BmpError::none) {
      return error;
    }
  }
  return BmpError::none;
}

}  // namespace

const char* describe(BmpError error) {
  switch (error) {
    case BmpError::none:
      return "no error";
    case BmpError::truncated:
      return "the file ends before the data its headers promise";
    case BmpError::bad_signature:
      return "not a BMP file (no BM signature)";
    case BmpError::bad_header:
      return "unknown header size, or a plane count other than 1";
    case BmpError::unsupported_format:
      return "compressed, or a depth other than 1, 4, 8 or 24 bits";
    case BmpError::bad_dimensions:
      return "a width or height of 0, or a negative width";
    case BmpError::too_large:
      return "the picture is larger than a bitmap may be";
    case BmpError::bad_palette:
      return "the palette has more colours than the depth can name";
    case BmpError::bad_palette_index:
      return "a pixel names a colour past the end of the palette";
    case BmpError::bad_offset:
      return "the pixel data starts inside the headers or the palette";
  }
  // Reached only for a value outside the enumerators.
  return "unknown BMP error";
}

BmpError decode_bmp(std::span<const std::uint8_t> file, DecodedBitmap& out) {
  Layout layout;
  if (BmpError error = read_layout(file, layout); error != BmpError::none) return error;
  DecodedBitmap decoded;
  if (BmpError error = decode_pixels(file, layout, decoded.pixels); error != BmpError::none) {
    return error;
  }
  decoded.width = static_cast<int>(layout.width);
  decoded.height = static_cast<int>(layout.rows);
  decoded.stored_depth = layout.depth;
  // out changes only here, after the layout and every row have passed.
  out = std::move(decoded);
  return BmpError::none;
}

}  // namespace platform
