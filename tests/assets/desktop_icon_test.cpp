// The program's icon at the sizes a desktop asks for: the menu's PNG files
// and the window's 32-bit icon file. The two small sizes are the icon group's
// own pictures; larger ones are drawn from the same artwork at their size.

#include <gtest/gtest.h>

#include "committed_files.h"
#include "icon_pictures.h"

namespace asset_test {
namespace {

// The PNG files sit under the game folder's icons directory, apart from the .ico files, which come
// from resource_dir.
std::filesystem::path icon_dir() {
  return std::filesystem::path(KELVRO_GAME_DIR) / "icons";
}

// For size 48 this reads "kelvro-48.png". A file the reader refuses comes back 0 by 0, and the
// callers' width assertions catch that before any pixel is read.
IconPicture desktop_icon(int size) {
  return read_png_rgba(read_bytes(icon_dir() / ("kelvro-" + std::to_string(size) + ".png")));
}

// ASSERT stops at the first differing pixel, so one bad picture reports a single coordinate.
// Because it returns only from this helper, the calling test goes on with its next check.
void expect_same_picture(const IconPicture& a, const IconPicture& b) {
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      ASSERT_EQ(a.at(x, y), b.at(x, y)) << "at " << x << ", " << y;
}

// All four corner pixels must be fully see-through, while the middle and the middle of the top
// edge must be opaque. A square or wholly transparent icon fails this test.
TEST(DesktopIcons, EachSizeIsASquareWithRoundedSeeThroughCorners) {
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(testing::Message() << size << " px");
    const IconPicture icon = desktop_icon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    for (const int corner_x : {0, size - 1})
      for (const int corner_y : {0, size - 1})
        EXPECT_EQ(icon.at(corner_x, corner_y).a, 0);
    EXPECT_EQ(icon.at(size / 2, size / 2).a, 255) << "the middle is opaque";
    EXPECT_EQ(icon.at(size / 2, 0).a, 255) << "the top edge between the corners is opaque";
  }
}

// The group file lists its 32-pixel picture first and its 16-pixel picture second.
TEST(DesktopIcons, SmallSizesAreTheIconGroupsPictures) {
  const Bytes group = read_bytes(resource_dir() / "kelvro.ico");
  expect_same_picture(desktop_icon(32), read_icon_entry(group, 0));
  expect_same_picture(desktop_icon(16), read_icon_entry(group, 1));
}

// Enlarging the 32-pixel picture would keep its blocky staircase edges; the
// larger sizes are drawn anew, so their round shapes and corners are smooth.
TEST(DesktopIcons, LargerSizesAreDrawnNotEnlarged) {
  const IconPicture small = desktop_icon(32);
  for (const int size : {48, 64, 128, 256}) {
    SCOPED_TRACE(testing::Message() << size << " px");
    const IconPicture icon = desktop_icon(size);
    ASSERT_EQ(icon.width, size);
    int differing = 0;
    int partly_see_through = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Rgba p = icon.at(x, y);
        // Nearest-pixel mapping onto the 32-pixel icon: at size 48, x = 47 maps to 47 * 32 / 48 =
        // 31, so it always stays inside the small picture.
        if (!(p == small.at(x * 32 / size, y * 32 / size))) ++differing;
        if (p.a > 0 && p.a < 255) ++partly_see_through;
      }
    }
    // More than 2% of pixels must differ: at 256 px that is over 65536 / 50 = 1310 pixels.
    EXPECT_GT(differing, size * size / 50) << "looks like the 32-pixel icon enlarged";
    // At least four pixels with alpha strictly between 0 and 255, for example one on each corner's
    // curve.
    EXPECT_GE(partly_see_through, 4) << "the corners' edges are smoothed";
  }
}

TEST(WindowIcon, Holds16And32And48PixelPicturesWithAlpha) {
  const Bytes icon = read_bytes(resource_dir() / "kelvro-window.ico");
  // The icon header holds a zero field, type 1 and an image count of 3.
  ASSERT_EQ(u16_at(icon, 0), 0u);
  ASSERT_EQ(u16_at(icon, 2), 1u) << "an icon, not a cursor";
  ASSERT_EQ(u16_at(icon, 4), 3u);
  // The first image begins after the 6-byte header and three 16-byte entries, at 54.
  std::size_t expected_offset = 6 + 3 * 16;
  const int sizes[] = {16, 32, 48};
  for (std::size_t index = 0; index < 3; ++index) {
    const int size = sizes[index];
    SCOPED_TRACE(testing::Message() << size << " px");
    const std::size_t entry = 6 + index * 16;
    EXPECT_EQ(icon[entry], size);
    EXPECT_EQ(icon[entry + 1], size);
    EXPECT_EQ(icon[entry + 2], 0) << "more than 256 colours";
    EXPECT_EQ(u16_at(icon, entry + 4), 1u) << "planes";
    EXPECT_EQ(u16_at(icon, entry + 6), 32u) << "bits per pixel";
    const std::size_t length = u32_at(icon, entry + 8);
    const std::size_t offset = u32_at(icon, entry + 12);
    EXPECT_EQ(offset, expected_offset) << "images follow the directory in order";
    // AND-mask rows are padded to 4 bytes: 16 px gives 4 bytes, 48 px gives (48 + 31) / 32 * 4 = 8
    // bytes.
    const std::size_t mask_stride = (static_cast<std::size_t>(size) + 31) / 32 * 4;
    // At 32 px the length is 40 + 4096 + 4 * 32 = 4264 bytes.
    EXPECT_EQ(length, 40 + static_cast<std::size_t>(size * size * 4) + mask_stride * size);
    EXPECT_EQ(u32_at(icon, offset), 40u) << "info header size";
    EXPECT_EQ(u16_at(icon, offset + 14), 32u);
    EXPECT_EQ(u32_at(icon, offset + 16), 0u) << "compression";
    // Each image must start exactly where the one before it ends.
    expected_offset = offset + length;
    expect_same_picture(read_icon_entry(icon, index), desktop_icon(size));
  }
  EXPECT_EQ(expected_offset, icon.size()) << "nothing after the last image";
}

}  // namespace
}  // namespace asset_test
