// Any bytes through the BMP decoder. A picture it accepts must be the size
// its fields say and within the bitmap limits, and must come back unchanged
// through the encoder and the decoder again; anything else must leave the
// output alone.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/bitmap.h"
#include "platform/bmp.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool IsStoredDepth(int depth) {
  return depth == 1 || depth == 4 || depth == 8 || depth == 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::DecodedBitmap picture;
  picture.width = -7;  // a mark that a failed decode must leave in place
  const platform::BmpError error = platform::decode_bmp(std::span(data, size), picture);
  if (error != platform::BmpError::none) {
    Check(picture.width == -7 && picture.pixels.empty());
    Check(platform::describe(error) != nullptr);
    return 0;
  }
  Check(picture.width > 0 && picture.height > 0);
  Check(picture.width <= platform::kMaxBitmapSide && picture.height <= platform::kMaxBitmapSide);
  Check(std::int64_t{picture.width} * picture.height <= platform::kMaxBitmapPixels);
  Check(IsStoredDepth(picture.stored_depth));
  Check(picture.pixels.size() ==
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3);

  const std::vector<std::uint8_t> file =
      platform::encode_bmp24(picture.width, picture.height, picture.pixels);
  platform::DecodedBitmap again;
  Check(platform::decode_bmp(file, again) == platform::BmpError::none);
  Check(again.width == picture.width && again.height == picture.height);
  Check(again.stored_depth == 24 && again.pixels == picture.pixels);
  return 0;
}
