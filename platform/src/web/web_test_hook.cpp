/*
 * Gives browser tests control of the keys. load unpacks the page's flattened routes into one mask
 * list per route. A long wait starts a route and each picture steps its frame. publish packs the
 * current mask with a running flag into one atomic that key_down reads from any thread.
 * notify_still posts the controls to the page without waiting.
 */
#include "web/web_test_hook.h"

#include <emscripten.h>

namespace platform::detail {
namespace {

// Bit 31 marks a running route, so a frame mask of 0 (no keys held) still overrides the keyboard.
constexpr std::uint32_t kRouteRuns = 0x80000000u;

// The routes as the page flattens them: route count, then each route's
// length followed by its masks. Empty when the page has no test object.
std::vector<std::int32_t> page_routes() {
  const int size = MAIN_THREAD_EM_ASM_INT({ return Module.kelvroDesktop.testRoutes().length; });
  std::vector<std::int32_t> flat(static_cast<std::size_t>(size));
  if (size > 0) {
    // HEAP32 is indexed in 4-byte units, so the byte address shifted right by 2 is the index of
    // flat's first element.
    MAIN_THREAD_EM_ASM({ HEAP32.set(Module.kelvroDesktop.testRoutes(), $0 >> 2); }, flat.data());
  }
  return flat;
}

}  // namespace

void PageTestHook::load() {
  enabled_ = MAIN_THREAD_EM_ASM_INT({ return Module.kelvroDesktop.testing() ? 1 : 0; }) != 0;
  if (!enabled_) return;
  const std::vector<std::int32_t> flat = page_routes();
  std::size_t at = 0;
  // Both loops stop at the end of the array, so oversized counts give shorter routes. Example: {2,
  // 1, 5, 3, 8} yields routes {5} and {8}.
  const std::size_t count = flat.empty() ? 0 : static_cast<std::size_t>(flat[at++]);
  for (std::size_t route = 0; route < count && at < flat.size(); ++route) {
    const std::size_t length = static_cast<std::size_t>(flat[at++]);
    std::vector<std::uint32_t>& masks = routes_.emplace_back();
    for (std::size_t frame = 0; frame < length && at < flat.size(); ++frame) {
      masks.push_back(static_cast<std::uint32_t>(flat[at++]));
    }
  }
}

void PageTestHook::notify_still(std::uint32_t milliseconds, const ControlsSeen& seen) {
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        Module.kelvroDesktop.stillPicture(
            $0, {keys : $1, joystick : $2 == 0 ? {x : $3, y : $4, buttons : $5} : null});
      },
      milliseconds, seen.keys, seen.joystick_result, seen.joystick.x, seen.joystick.y,
      seen.joystick.buttons);
}

void PageTestHook::start_route() {
  // Once every route has been used, a further long wait leaves any running route as it is.
  if (next_route_ >= routes_.size()) return;
  route_ = &routes_[next_route_++];
  frame_ = 0;
  publish();
}

void PageTestHook::on_picture() {
  if (!enabled_ || !route_) return;
  ++frame_;
  publish();
}

void PageTestHook::publish() {
  // Past the last frame the route ends and scripted_ drops to 0, handing the keys back to the
  // keyboard.
  if (route_ && frame_ >= route_->size()) route_ = nullptr;
  scripted_.store(route_ ? kRouteRuns | (*route_)[frame_] : 0);
}

std::optional<bool> PageTestHook::key_down(Key key) const {
  const std::uint32_t scripted = scripted_.load();
  if ((scripted & kRouteRuns) == 0) return std::nullopt;
  return (scripted & (1u << static_cast<unsigned>(key))) != 0;
}

}  // namespace platform::detail
