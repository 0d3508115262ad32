/*
 * Turns a pair of source and destination rectangles into a job the row kernels can walk.
 * ClipPixelRect trims both rectangles by the same steps on each axis, so that every pixel lies
 * inside both images. MakePixelJob turns the trimmed ClippedRect into first-pixel addresses and
 * row steps. PixelJobMayAlias then uses both to tell whether source and destination bytes can
 * overlap, so the calls run in that order, each feeding the next.
 */
#include "draw/ClipPixelRect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/pixel_layout.h"

namespace qel::draw {
namespace {

// The steps k = 0 .. length-1 of one axis for which both srcStart + k and
// dstStart + k fall inside their images: [*first, *first + *count).
bool ClipAxis(int length, int srcStart, int srcLimit, int dstStart, int dstLimit, int* first,
              int* count) {
  const platform::PixelRange steps =
      platform::copy_offsets(length, dstStart, dstLimit, srcStart, srcLimit);
  // An empty axis means there is nothing to draw, and the whole clip fails.
  if (steps.empty()) return false;
  *first = static_cast<int>(steps.first);
  *count = static_cast<int>(steps.count());
  return true;
}

std::uint8_t* PixelAddress(const QelImage& image, int x, int y) {
  return image.bits + platform::pixel_offset(image.ps.width, image.ps.height, x, y);
}

struct ByteSpan {
  std::uintptr_t begin;
  std::uintptr_t end;
};

ByteSpan SpanOf(const std::uint8_t* topRow, std::ptrdiff_t rowStep, int rows, int columns) {
  const auto top = reinterpret_cast<std::uintptr_t>(topRow);
  // rowStep may be negative for bottom-up rows, so the last row can start below the top one; min
  // and max put the span in address order.
  const auto lastOffset = static_cast<std::uintptr_t>(rowStep * (rows - 1));
  const std::uintptr_t bottom = top + lastOffset;
  const auto rowBytes = static_cast<std::uintptr_t>(columns * kBytesPerPixel);
  // The span includes the gaps between rows, so interleaved rows that share no bytes still count
  // as overlapping.
  return {std::min(top, bottom), std::max(top, bottom) + rowBytes};
}

bool SameSurface(const QelImage& a, const QelImage& b) {
  return a.bits == b.bits && a.ps.width == b.ps.width && a.ps.height == b.ps.height;
}

}  // namespace

bool ClipPixelRect(const _QelPS& srcSize, const _QelPS& srcRect, const _QelPS& dstSize,
                   const _QelPS& dstRect, ClippedRect* clipped) {
  int firstColumn = 0;
  int firstRow = 0;
  // On false, *clipped must not be used: the column count may already be written when only the
  // rows came out empty.
  if (!ClipAxis(srcRect.width, srcRect.x, srcSize.width, dstRect.x, dstSize.width, &firstColumn,
                &clipped->columns) ||
      !ClipAxis(srcRect.height, srcRect.y, srcSize.height, dstRect.y, dstSize.height, &firstRow,
                &clipped->rows)) {
    return false;
  }
  // Example: srcRect.x 0 and width 128 in a 128-wide source, with dstRect.x -20 in a 640-wide
  // destination, give steps 20 to 127, so srcX 20, dstX 0 and 108 columns.
  clipped->srcX = srcRect.x + firstColumn;
  clipped->srcY = srcRect.y + firstRow;
  clipped->dstX = dstRect.x + firstColumn;
  clipped->dstY = dstRect.y + firstRow;
  return true;
}

PixelJob MakePixelJob(const QelImage& src, const QelImage& dst, const ClippedRect& clipped) {
  PixelJob job;
  job.dst = PixelAddress(dst, clipped.dstX, clipped.dstY);
  job.src = PixelAddress(src, clipped.srcX, clipped.srcY);
  job.dstRowStep = platform::row_step_down(dst.ps.width);
  job.srcRowStep = platform::row_step_down(src.ps.width);
  job.rows = clipped.rows;
  job.columns = clipped.columns;
  return job;
}

bool PixelJobMayAlias(const QelImage& src, const QelImage& dst, const ClippedRect& clipped,
                      const PixelJob& job) {
  if (SameSurface(src, dst)) {
    // One surface seen through two handles: the rectangles overlap exactly
    // when both of their axes do.
    const bool columnsMeet = clipped.srcX < clipped.dstX + clipped.columns &&
                             clipped.dstX < clipped.srcX + clipped.columns;
    const bool rowsMeet =
        clipped.srcY < clipped.dstY + clipped.rows && clipped.dstY < clipped.srcY + clipped.rows;
    return columnsMeet && rowsMeet;
  }
  // Any other sharing of memory: compare the byte ranges the rows cover.
  const ByteSpan s = SpanOf(job.src, job.srcRowStep, job.rows, job.columns);
  const ByteSpan d = SpanOf(job.dst, job.dstRowStep, job.rows, job.columns);
  return s.begin < d.end && d.begin < s.end;
}

}  // namespace qel::draw
