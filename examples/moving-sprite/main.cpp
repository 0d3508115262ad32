// A whole QelLib program: a window with a tiled background, a sprite drawn
// over it with the colour key and moved by the arrow keys, a sound on Space,
// paced at 30 milliseconds a frame; Escape or the window's close box quits.
//
// The pictures and the sound are made here, so the program needs no files of
// its own. Build it against an installed QelLib, with pkg-config:
//   g++ -std=c++20 main.cpp $(pkg-config --cflags --libs qellib) -o moving-sprite
// or with CMake (see CMakeLists.txt beside this file).

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QelLib.h"
#include "platform/backend.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace {

constexpr int ViewWidth = 320;
constexpr int ViewHeight = 240;
constexpr int TileSize = 16;
constexpr int SpriteSize = 24;
constexpr int StepPixels = 2;  // per frame and per step of the stick
constexpr unsigned FrameTime = 30;
constexpr int SpaceButton = 0x01;
constexpr int EscapeButton = 0x80;

// Who ends the program: 0 nobody yet, 1 the drawing thread (Escape), 2 the
// window (its close box). Each side changes it only from 0, so exactly one
// of them does the ending and neither waits for the other forever.
constexpr int Running = 0;
constexpr int EndedByDrawing = 1;
constexpr int EndedByWindow = 2;
std::atomic<int> Ending{Running};

platform::Window* MainWindow = nullptr;
platform::Thread DrawingThread;
std::string SoundPath;

struct Colour {
  std::uint8_t r, g, b;
};

// Pixel (x, y) from the top-left of an image made with QelImage::Set: three
// bytes blue, green, red; rows stored bottom-up without padding.
void PutPixel(QelImage& image, int x, int y, Colour c) {
  std::uint8_t* p = image.bits + ((image.ps.height - 1 - y) * image.ps.width + x) * 3;
  p[0] = c.b;
  p[1] = c.g;
  p[2] = c.r;
}

// A stone tile repeated over the whole view.
void PaintBackground(QelImage& image) {
  for (int y = 0; y < ViewHeight; ++y) {
    for (int x = 0; x < ViewWidth; ++x) {
      const int tx = x % TileSize;
      const int ty = y % TileSize;
      const bool edge = tx == 0 || ty == 0;
      const bool light = ((x / TileSize) + (y / TileSize)) % 2 == 0;
      PutPixel(image, x, y,
               edge    ? Colour{40, 44, 70}
               : light ? Colour{86, 96, 150}
                       : Colour{70, 78, 128});
    }
  }
}

// A ball on pure white: white is the colour key, so the corners stay clear.
void PaintSprite(QelImage& image) {
  const double centre = SpriteSize / 2.0;
  for (int y = 0; y < SpriteSize; ++y) {
    for (int x = 0; x < SpriteSize; ++x) {
      const double dx = x + 0.5 - centre;
      const double dy = y + 0.5 - centre;
      const double d = std::sqrt(dx * dx + dy * dy);
      Colour c{255, 255, 255};
      if (d < centre - 1) c = dx + dy < -4 ? Colour{255, 230, 120} : Colour{240, 170, 30};
      if (d >= centre - 1 && d < centre) c = Colour{120, 70, 10};
      PutPixel(image, x, y, c);
    }
  }
}

// A short falling blip as a 16-bit mono wave file in the temporary folder.
bool WriteBlip(const std::string& path) {
  constexpr int Rate = 22050;
  constexpr int Samples = Rate / 8;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const auto u32 = [file](std::uint32_t v) {
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                               std::uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, file);
  };
  const auto u16 = [file](std::uint16_t v) {
    const std::uint8_t b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, file);
  };
  std::fwrite("RIFF", 1, 4, file);
  u32(36 + Samples * 2);
  std::fwrite("WAVEfmt ", 1, 8, file);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(Rate);
  u32(Rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, file);
  u32(Samples * 2);
  double phase = 0;
  for (int i = 0; i < Samples; ++i) {
    const double t = static_cast<double>(i) / Samples;
    phase += 2 * 3.14159265358979 * (880 - 440 * t) / Rate;
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(9000 * (1 - t) * std::sin(phase))));
  }
  return std::fclose(file) == 0;
}

int Clamp(int value, int low, int high) {
  return value < low ? low : value > high ? high : value;
}

// The frame is put together off-screen: into the window image every draw is
// a plain copy, so the colour key only works between off-screen images.
void PlayLoop(QelImage& screen, QelImage& frame, QelImage& background, QelImage& sprite,
              QelSound& blip) {
  QelSoundChannel channel;
  const _QelPS view{0, 0, ViewHeight, ViewWidth};
  const _QelPS spriteRect{0, 0, SpriteSize, SpriteSize};
  int x = (ViewWidth - SpriteSize) / 2;
  int y = (ViewHeight - SpriteSize) / 2;
  bool spaceWasDown = false;
  QelWaitInit();
  while (Ending.load() == Running) {
    const int buttons = QelGetButton(0);
    if (buttons & EscapeButton) break;
    const bool spaceDown = (buttons & SpaceButton) != 0;
    if (spaceDown && !spaceWasDown) channel.Play(&blip, 1);
    spaceWasDown = spaceDown;
    x = Clamp(x + StepPixels * QelGetStickX(0, 0), 0, ViewWidth - SpriteSize);
    y = Clamp(y + StepPixels * QelGetStickY(0, 0), 0, ViewHeight - SpriteSize);

    const _QelPS at{static_cast<std::int16_t>(y), static_cast<std::int16_t>(x), SpriteSize,
                    SpriteSize};
    background.Draw(QelDrawCopy, view, &frame, view, 1.0f, 0);
    sprite.Draw(QelDrawTrans, spriteRect, &frame, at, 1.0f, 0);
    frame.Draw(QelDrawCopy, view, &screen, view, 1.0f, 0);
    QelWait(FrameTime);
  }
  channel.Stop();
}

int DrawingRoutine(void*) {
  QelImage screen;
  QelImage frame;
  QelImage background;
  QelImage sprite;
  QelSound blip;
  if (screen.SetWindow(MainWindow) && frame.Set(ViewWidth, ViewHeight) &&
      background.Set(ViewWidth, ViewHeight) && sprite.Set(SpriteSize, SpriteSize)) {
    PaintBackground(background);
    PaintSprite(sprite);
    // Without a sound device the program still runs, silently.
    if (blip.GetFromFile(SoundPath.c_str()) != 0)
      std::fprintf(stderr, "moving-sprite: no sound, playing on without it\n");
    PlayLoop(screen, frame, background, sprite, blip);
  } else {
    std::fprintf(stderr, "moving-sprite: cannot set up the images\n");
  }
  // The window is told to close unless it is the one closing (then it is
  // waiting for this thread and could never answer).
  int expected = Running;
  if (Ending.compare_exchange_strong(expected, EndedByDrawing))
    platform::send_message(MainWindow, platform::Message::destroy, 0, 0);
  return 0;
}

platform::MessageResult WindowProcedure(platform::Window* window, platform::Message message,
                                        std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::Message::create:
      MainWindow = window;
      DrawingThread = platform::Thread::start(DrawingRoutine, nullptr);
      return DrawingThread.started() ? 0 : -1;
    case platform::Message::destroy: {
      int expected = Running;
      if (Ending.compare_exchange_strong(expected, EndedByWindow)) DrawingThread.wait();
      platform::post_quit(0);
      return 0;
    }
    default:
      return platform::default_procedure(window, message, wparam, lparam);
  }
}

}  // namespace

int main() {
  platform::use_backend(platform::Backend::sdl);

  char soundTemplate[] = "/tmp/moving-sprite-XXXXXX";
  const int soundFile = mkstemp(soundTemplate);
  if (soundFile >= 0) close(soundFile);
  SoundPath = soundTemplate;
  if (soundFile < 0 || !WriteBlip(SoundPath)) std::fprintf(stderr, "moving-sprite: no blip\n");

  platform::WindowClass windowClass;
  windowClass.procedure = WindowProcedure;
  windowClass.cursor = platform::Cursor::arrow;
  windowClass.class_name = "MovingSprite";
  platform::WindowParams params;
  params.class_name = windowClass.class_name;
  params.title = "QelLib: moving sprite";
  params.style = platform::kStyleSystemMenu;
  params.width = ViewWidth;
  params.height = ViewHeight + platform::kCaptionHeight;
  platform::Window* window =
      platform::register_class(windowClass) ? platform::create_window(params) : nullptr;
  if (!window) {
    std::fprintf(stderr, "moving-sprite: cannot open a window: %s\n", platform::last_error());
    std::remove(SoundPath.c_str());
    return 1;
  }
  platform::show_window(window, platform::ShowCommand::normal);

  platform::QueuedMessage message;
  while (platform::get_message(&message))
    platform::dispatch_message(message);
  DrawingThread.wait();
  std::remove(SoundPath.c_str());
  return static_cast<int>(message.wparam);
}
