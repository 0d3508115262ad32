/*
 * Builds every generated asset in memory. Each picture is drawn, reduced to a palette where the
 * file needs one, and encoded as a bitmap, icon or PNG. Each rendered sound is encoded as a 16-bit
 * mono wave file at kSampleRate. build_all_assets collects them in a fixed order (bitmaps and
 * icons, then waves, then desktop PNGs), each tagged with the folder it belongs in.
 */
#include "catalogue.h"

#include <string>

#include "art/pictures.h"
#include "audio/sounds.h"
#include "format/bmp_writer.h"
#include "format/ico_writer.h"
#include "format/png_writer.h"
#include "format/wav_writer.h"

namespace assetgen {

namespace {

// The sheets kept with a palette: the tile sheet's 82 colours are part of
// its description, and the splash pictures need no more than 8 and 4 bits.
constexpr int kTileSheetColours = 82;
// 256 colours fit the 8-bit bitmap written below and 16 fit the 4-bit one; the depth passed to
// encode_bmp_indexed must be able to hold the colour count.
constexpr int kMakerLogoColours = 256;
constexpr int kMakerFacesColours = 16;

void add_bitmaps(std::vector<AssetFile>& files) {
  // Moves each encoded buffer into the list, so the bytes are not copied a second time; every file
  // added here goes to the resources folder.
  const auto add = [&files](const char* name, std::vector<std::uint8_t> bytes) {
    files.push_back({AssetFolder::resources, name, std::move(bytes)});
  };
  add("BMP128.bmp", encode_bmp_indexed(index_colours(draw_tile_sheet(), kTileSheetColours), 8));
  add("BMP129.bmp", encode_bmp_24(draw_font_sheet()));
  add("BMP130.bmp", encode_bmp_24(draw_title_logo()));
  add("BMP131.bmp", encode_bmp_24(draw_stage_label()));
  add("BMP132.bmp", encode_bmp_24(draw_clear_banner()));
  add("BMP133.bmp", encode_bmp_24(draw_game_over_banner()));
  add("QELLOGO.bmp", encode_bmp_indexed(index_colours(draw_maker_logo(), kMakerLogoColours), 8));
  add("QELFACE.bmp", encode_bmp_indexed(index_colours(draw_maker_faces(), kMakerFacesColours), 4));
  add("kelvro.ico", encode_icon_group(draw_program_icons()));
  // The window icon holds 16, 32 and 48 with alpha, in that order; the 48 comes from the
  // supersampled path of draw_program_icon.
  add("kelvro-window.ico",
      encode_icon_rgba({draw_program_icon(16), draw_program_icon(32), draw_program_icon(48)}));
}

// The sizes a desktop's icon theme asks for.
constexpr int kDesktopIconSizes[] = {16, 32, 48, 64, 128, 256};

void add_desktop_icons(std::vector<AssetFile>& files) {
  // One PNG per theme size, named by its size in pixels: size 64, for example, gives a name ending
  // in -64.png.
  for (const int size : kDesktopIconSizes)
    files.push_back({AssetFolder::icons, "kelvro-" + std::to_string(size) + ".png",
                     encode_png_rgba(draw_program_icon(size))});
}

void add_waves(std::vector<AssetFile>& files) {
  // Waves follow the bitmaps and come before the desktop icons, matching the order
  // build_all_assets calls the adders in.
  for (const NamedSound& sound : render_all_sounds())
    files.push_back(
        {AssetFolder::sounds, sound.file_name, encode_wav_mono16(sound.samples, kSampleRate)});
}

}  // namespace

std::vector<AssetFile> build_all_assets() {
  std::vector<AssetFile> files;
  add_bitmaps(files);
  add_waves(files);
  add_desktop_icons(files);
  return files;
}

}  // namespace assetgen
