#include <algorithm>

#include "art/pictures.h"
#include "raster/indexed_image.h"
#include "raster/rgba_image.h"

namespace assetgen {

namespace {

// The icon's sixteen colours; black doubles as the colour under the
// see-through corners.
constexpr Rgb kNight{30, 38, 98};
constexpr Rgb kMaroon{86, 26, 50};
constexpr Rgb kBlock{150, 196, 245};
constexpr Rgb kBlockLit{215, 236, 255};
constexpr Rgb kBlockDark{52, 96, 170};
constexpr Rgb kSteel{170, 180, 205};
constexpr Rgb kSteelDark{30, 32, 50};
constexpr Rgb kRope{236, 222, 170};
constexpr Rgb kSkin{250, 205, 165};
constexpr Rgb kShirt{226, 62, 52};
constexpr Rgb kTrousers{70, 110, 210};
constexpr Rgb kGold{255, 214, 32};
constexpr Rgb kGoldDark{200, 128, 0};

// Corners cut round so the icon reads as a tile.
Mask rounded_corners(int size, double radius) {
  Mask transparent(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double cx = std::min(std::max(x + 0.5, radius), size - radius);
      const double cy = std::min(std::max(y + 0.5, radius), size - radius);
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      transparent.set(x, y, dx * dx + dy * dy > radius * radius);
    }
  }
  return transparent;
}

void draw_background(Canvas& c, int square) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      c.set(x, y, ((x / square) + (y / square)) % 2 == 0 ? kNight : kMaroon);
}

// The large picture is laid out on a 32-unit grid and drawn at `scale` pixels
// a unit, so every size shows the same shapes at its own resolution. Grid
// edges round to whole pixels; at scale 1 every call is the plain one.
class GridPainter {
 public:
  GridPainter(Canvas& canvas, double scale) : canvas_(canvas), scale_(scale) {}

  void rect(int x, int y, int w, int h, Rgb colour) {
    const int left = pixel(x);
    const int top = pixel(y);
    canvas_.fill_rect(left, top, pixel(x + w) - left, pixel(y + h) - top, colour);
  }
  void circle(double cx, double cy, double r, Rgb colour) {
    canvas_.fill_circle(cx * scale_, cy * scale_, r * scale_, colour);
  }
  void line(Point from, Point to, double width, Rgb colour) {
    canvas_.draw_line({from.x * scale_, from.y * scale_}, {to.x * scale_, to.y * scale_},
                      width * scale_, colour);
  }

 private:
  int pixel(int units) const { return static_cast<int>(units * scale_ + 0.5); }

  Canvas& canvas_;
  double scale_;
};

// A block along the top, the hook caught in it, the rope down to the climber,
// and the goal waiting in the corner.
Canvas draw_large(int size) {
  Canvas c(size, size);
  const double scale = size / 32.0;
  draw_background(c, static_cast<int>(8 * scale + 0.5));
  GridPainter p(c, scale);
  p.rect(0, 0, 32, 9, kBlock);
  p.rect(0, 0, 32, 2, kBlockLit);
  p.rect(0, 7, 32, 2, kBlockDark);
  p.rect(24, 24, 8, 8, kGold);
  p.rect(24, 24, 8, 1, kGoldDark);
  p.rect(24, 24, 1, 8, kGoldDark);
  p.line({21, 10}, {12, 17}, 1.3, kRope);
  p.circle(22, 10, 3.2, kSteelDark);
  p.circle(21.6, 9.6, 2.2, kSteel);
  p.circle(11.5, 19.5, 2.4, kSkin);
  p.rect(9, 22, 6, 5, kShirt);
  p.rect(9, 27, 2, 4, kTrousers);
  p.rect(13, 27, 2, 4, kTrousers);
  return c;
}

Canvas draw_small() {
  Canvas c(16, 16);
  draw_background(c, 4);
  c.fill_rect(0, 0, 16, 5, kBlock);
  c.fill_rect(0, 0, 16, 1, kBlockLit);
  c.fill_rect(0, 4, 16, 1, kBlockDark);
  c.fill_rect(12, 12, 4, 4, kGold);
  c.draw_line({10.5, 5.5}, {6, 9}, 1, kRope);
  c.fill_rect(10, 5, 2, 2, kSteel);
  c.fill_rect(5, 9, 2, 2, kSkin);
  c.fill_rect(4, 11, 4, 2, kShirt);
  c.fill_rect(4, 13, 1, 2, kTrousers);
  c.fill_rect(7, 13, 1, 2, kTrousers);
  return c;
}

constexpr double kLargeCornerRadius = 5;
constexpr double kSmallCornerRadius = 2.5;

IconImage to_icon(Canvas picture, double corner_radius) {
  const Mask transparent = rounded_corners(picture.width(), corner_radius);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (transparent.at(x, y)) picture.set(x, y, kBlack);
  return {index_colours(picture, 16), transparent};
}

// Sizes above 32 are drawn this many times larger and averaged down, so
// their edges are smooth where the small pixel-exact sizes are crisp.
constexpr int kSupersampling = 4;

RgbaImage draw_smooth(int size) {
  const int large = size * kSupersampling;
  const double radius = kLargeCornerRadius * size / 32.0 * kSupersampling;
  return averaged_down(with_cut_out(draw_large(large), rounded_corners(large, radius)),
                       kSupersampling);
}

}  // namespace

std::vector<IconImage> draw_program_icons() {
  return {to_icon(draw_large(32), kLargeCornerRadius), to_icon(draw_small(), kSmallCornerRadius)};
}

RgbaImage draw_program_icon(int size) {
  if (size == 16) return with_cut_out(draw_small(), rounded_corners(16, kSmallCornerRadius));
  if (size == 32) return with_cut_out(draw_large(32), rounded_corners(32, kLargeCornerRadius));
  return draw_smooth(size);
}

}  // namespace assetgen
