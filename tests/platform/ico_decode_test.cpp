// Icon files: the 32-bit entries come out as top-down 0xAARRGGBB pictures in
// directory order, other entries are passed over, and damaged files are
// refused without reading past their end (the sanitizer build checks that).

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/ico.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of value little-endian, low byte first: 0x1234 puts 0x34 at `at` and 0x12
// at `at + 1`; higher bits are dropped by the casts.
void put16(Bytes& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Splits value into halves, low half first, so 0x11223344 is written as the bytes 44 33 22 11.
void put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, value & 0xFFFF);
  put16(bytes, at + 2, value >> 16);
}

// The pixel the fixtures hold at (x, y) from the top: its own colour, and
// transparent on the left column.
std::uint32_t pixel_at(int x, int y, int size) {
  // Packs alpha, size, y and x into one byte each, so pixel_at(0, 2, 16) is 0x00100200; the
  // fixtures keep x, y and size below 256 so no field spills into the next.
  const std::uint32_t alpha = x == 0 ? 0u : 0xFFu;
  return alpha << 24 | static_cast<std::uint32_t>(size) << 16 | static_cast<std::uint32_t>(y) << 8 |
         static_cast<std::uint32_t>(x);
}

// One entry's picture: the 40-byte header (height doubled), the bottom-up
// rows, the mask (left column transparent).
Bytes bitmap_entry(int size, int depth = 32, bool with_alpha = true) {
  // One mask bit per pixel, with rows padded to whole 4-byte words: size 16 gives 4 bytes and size
  // 33 gives (33 + 31) / 32 * 4 = 8.
  const int mask_stride = (size + 31) / 32 * 4;
  Bytes bytes(40 + static_cast<std::size_t>(size * size * 4 + mask_stride * size), 0);
  put32(bytes, 0, 40);
  put32(bytes, 4, static_cast<std::uint32_t>(size));
  // The height counts the colour rows and the mask rows together, hence twice the width.
  put32(bytes, 8, static_cast<std::uint32_t>(size * 2));
  put16(bytes, 12, 1);
  put16(bytes, 14, static_cast<std::uint32_t>(depth));
  for (int row = 0; row < size; ++row) {
    // Rows are stored bottom-up, so file row 0 holds the picture's last line, y = size - 1.
    const int y = size - 1 - row;
    for (int x = 0; x < size; ++x) {
      std::uint32_t pixel = pixel_at(x, y, size);
      // Clearing the top byte leaves no alpha in the colours, so the decoder has to take
      // transparency from the mask.
      if (!with_alpha) pixel &= 0x00FFFFFF;
      put32(bytes, 40 + static_cast<std::size_t>((row * size + x) * 4), pixel);
    }
    // Sets only the first bit of each mask row, which marks x = 0 as transparent.
    bytes[40 + static_cast<std::size_t>(size * size * 4 + row * mask_stride)] = 0x80;
  }
  return bytes;
}

// An icon file of the given entries' pictures.
Bytes icon_file(const std::vector<Bytes>& entries) {
  // A 6-byte header, with type 1 at offset 2 and the count at 4, then one zeroed 16-byte directory
  // entry per picture.
  Bytes file(6 + 16 * entries.size(), 0);
  put16(file, 2, 1);
  put16(file, 4, static_cast<std::uint32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t at = 6 + 16 * i;
    put16(file, at + 4, 1);
    // Every entry claims 32 bits even over a 4-bit picture, so a decoder that skips the 4-bit one
    // must go by the picture's own header.
    put16(file, at + 6, 32);
    put32(file, at + 8, static_cast<std::uint32_t>(entries[i].size()));
    // The file's size before the insert is where this picture will begin, so pictures follow the
    // directory in entry order; the first starts at 6 + 16 * count.
    put32(file, at + 12, static_cast<std::uint32_t>(file.size()));
    file.insert(file.end(), entries[i].begin(), entries[i].end());
  }
  return file;
}

void expect_picture(const platform::IconPicture& picture, int size, bool alpha_from_mask = false) {
  ASSERT_EQ(picture.width, size);
  ASSERT_EQ(picture.height, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint32_t expected = pixel_at(x, y, size);
      // With alpha taken from the mask, only x = 0 is transparent and every other pixel is opaque.
      if (alpha_from_mask) expected = (expected & 0x00FFFFFF) | (x == 0 ? 0 : 0xFF000000u);
      ASSERT_EQ(picture.argb[static_cast<std::size_t>(y * size + x)], expected)
          << "at " << x << ", " << y;
    }
  }
}

TEST(IcoDecode, GivesEveryThirtyTwoBitEntryTopDownInDirectoryOrder) {
  // Only the first eight bytes of a PNG signature; together with the 4-bit entry it must be passed
  // over, leaving two pictures out of four entries.
  Bytes png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
  const Bytes file = icon_file({bitmap_entry(16), bitmap_entry(8, 4), png, bitmap_entry(33)});
  std::vector<platform::IconPicture> pictures;
  ASSERT_EQ(platform::decode_ico(file, pictures), platform::IcoError::none);
  ASSERT_EQ(pictures.size(), 2u);
  expect_picture(pictures[0], 16);
  expect_picture(pictures[1], 33);  // a mask row of two words
}

TEST(IcoDecode, AnEntryWithoutAlphaTakesItsShapeFromTheMask) {
  std::vector<platform::IconPicture> pictures;
  ASSERT_EQ(platform::decode_ico(icon_file({bitmap_entry(5, 32, false)}), pictures),
            platform::IcoError::none);
  ASSERT_EQ(pictures.size(), 1u);
  expect_picture(pictures[0], 5, true);
}

struct DamageCase {
  const char* name;
  void (*damage)(Bytes& file);
  platform::IcoError expected;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

// 6 header bytes plus one 16-byte entry; the offsets below are the entry's length (+8) and offset
// (+12) fields and the picture header's width (+4), height (+8), planes (+12), depth (+14) and
// compression (+16).
constexpr std::size_t kPicture = 6 + 16;  // the only entry's picture starts here

// The damaged file holds one 8-pixel picture of 40 + 256 + 32 = 328 bytes, so a stated length of
// 60 is too short and a cut to 12 bytes leaves only 6 of the entry's 16.
const DamageCase kDamage[] = {
    {"Empty", [](Bytes& f) { f.clear(); }, platform::IcoError::truncated},
    {"CutInTheDirectory", [](Bytes& f) { f.resize(12); }, platform::IcoError::truncated},
    {"CutInThePicture", [](Bytes& f) { f.resize(f.size() - 1); }, platform::IcoError::truncated},
    {"ACursorFile", [](Bytes& f) { put16(f, 2, 2); }, platform::IcoError::bad_directory},
    {"NoEntries", [](Bytes& f) { put16(f, 4, 0); }, platform::IcoError::bad_directory},
    {"MoreEntriesThanTheFileHolds", [](Bytes& f) { put16(f, 4, 0xFFFF); },
     platform::IcoError::truncated},
    {"PictureInsideTheDirectory", [](Bytes& f) { put32(f, 6 + 12, 2); },
     platform::IcoError::bad_entry},
    {"PicturePastTheEnd", [](Bytes& f) { put32(f, 6 + 12, 0xFFFFFFF0); },
     platform::IcoError::truncated},
    {"PictureLengthPastTheEnd", [](Bytes& f) { put32(f, 6 + 8, 0xFFFFFFFF); },
     platform::IcoError::truncated},
    {"ShortEntryLength", [](Bytes& f) { put32(f, 6 + 8, 60); }, platform::IcoError::truncated},
    {"UnknownHeader", [](Bytes& f) { put32(f, kPicture, 12); }, platform::IcoError::bad_entry},
    {"HeightNotDoubled", [](Bytes& f) { put32(f, kPicture + 8, 7); },
     platform::IcoError::bad_entry},
    {"NegativeWidth", [](Bytes& f) { put32(f, kPicture + 4, 0xFFFFFFF0); },
     platform::IcoError::bad_entry},
    {"HugeWidth", [](Bytes& f) { put32(f, kPicture + 4, 0x7FFFFFFF); },
     platform::IcoError::bad_entry},
    {"HugeHeight", [](Bytes& f) { put32(f, kPicture + 8, 0x7FFFFFFE); },
     platform::IcoError::bad_entry},
    {"TwoPlanes", [](Bytes& f) { put16(f, kPicture + 12, 2); }, platform::IcoError::bad_entry},
    {"Compressed", [](Bytes& f) { put32(f, kPicture + 16, 3); },
     platform::IcoError::no_usable_entry},
    {"OnlyAPalettedEntry", [](Bytes& f) { put16(f, kPicture + 14, 8); },
     platform::IcoError::no_usable_entry},
};

class IcoDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(IcoDamage, IsRefusedAndLeavesTheResultAlone) {
  Bytes file = icon_file({bitmap_entry(8)});
  GetParam().damage(file);
  // The sentinel width of 99 shows that a refused file leaves the caller's vector as it was,
  // neither cleared nor partly filled.
  std::vector<platform::IconPicture> pictures(1);
  pictures[0].width = 99;
  EXPECT_EQ(platform::decode_ico(file, pictures), GetParam().expected);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].width, 99);
}

INSTANTIATE_TEST_SUITE_P(Files, IcoDamage, testing::ValuesIn(kDamage),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                           return std::string(info.param.name);
                         });

// Bytes flipped and set to extremes anywhere, by the thousand: every answer
// comes without reading past the file, and an accepted picture is whole.
TEST(IcoDecode, SurvivesRandomDamage) {
  const Bytes seed = icon_file({bitmap_entry(3), bitmap_entry(16), bitmap_entry(1, 32, false)});
  // The fixed seed makes every run the same.
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> place(0, seed.size() - 1);
  std::uniform_int_distribution<int> value(0, 255);
  int accepted = 0;
  for (int run = 0; run < 5000; ++run) {
    Bytes file = seed;
    // From one to four bytes are changed per run, cycling with run, and every seventh run is also
    // cut to a random length shorter than the seed.
    for (int n = 0; n < 1 + run % 4; ++n)
      file[place(random)] = static_cast<std::uint8_t>(value(random));
    if (run % 7 == 0) file.resize(place(random));
    std::vector<platform::IconPicture> pictures;
    if (platform::decode_ico(file, pictures) != platform::IcoError::none) continue;
    ++accepted;
    for (const platform::IconPicture& picture : pictures) {
      // An accepted picture must hold exactly width * height pixels.
      ASSERT_EQ(picture.argb.size(), static_cast<std::size_t>(picture.width * picture.height));
    }
  }
  EXPECT_GT(accepted, 0);  // the damage also hits pixels, which stay readable
}

}  // namespace
