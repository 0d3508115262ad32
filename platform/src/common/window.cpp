/*
 * Implements the public window and message calls on top of the class registry, the message queue
 * and the backend. create_window checks the class and size, fills a registry-owned Window, paints
 * its screen with the class background and has the backend open it before sending create.
 * destroy_window undoes this in a fixed order on the owner thread. A message reaches a window
 * procedure directly on the owner thread, or through the queue from other threads; get_message
 * runs the sent messages itself and hands back the posted ones.
 */
#include "platform/window.h"

#include <cstring>
#include <string>

#include "common/backend_interface.h"
#include "common/bitmap_internal.h"
#include "common/message_queue.h"
#include "common/window_internal.h"
#include "common/window_registry.h"
#include "common/window_surface.h"

namespace platform {
namespace {

bool on_owner_thread(const Window* window) {
  return window->owner == std::this_thread::get_id();
}

void fill_with_background(Window& window) {
  std::uint8_t* byte = window.screen->bits();
  const std::uint8_t bgr[3] = {blue_of(window.background), green_of(window.background),
                               red_of(window.background)};
  // Writes the background as repeating blue, green, red bytes over the whole buffer.
  for (std::size_t i = 0; i < window.screen->byte_count(); ++i)
    byte[i] = bgr[i % 3];
}

// The pictures of the class's icon; none for a missing or unreadable one, as
// a window without its icon is still the window.
std::vector<IconPicture> icon_pictures(const Resource* icon) {
  std::vector<IconPicture> pictures;
  if (icon != nullptr && icon->type == ResourceType::icon_group) {
    decode_ico({icon->data, icon->size}, pictures);
  }
  return pictures;
}

Window* fail(std::string why) {
  detail::set_last_error(std::move(why));
  return nullptr;
}

}  // namespace

Window* create_window(const WindowParams& params) {
  const WindowClass* window_class =
      params.class_name ? detail::find_class(params.class_name) : nullptr;
  if (!window_class) return fail("no window class of that name is registered");
  const int client_width = params.width;
  // The requested height includes the caption, so a height at or below kCaptionHeight leaves no
  // client area and fails below.
  const int client_height = params.height - kCaptionHeight;
  if (client_width <= 0 || client_height <= 0 || client_width > kMaxBitmapSide ||
      client_height > kMaxBitmapSide) {
    return fail("the window is too small or too large to have a client area");
  }

  // The registry keeps the object; on the failure below it stays allocated with alive false, so
  // is_window rejects the returned-null window's object.
  Window* window = detail::new_window();
  window->class_name = window_class->class_name;
  window->title = params.title ? params.title : "";
  window->procedure = window_class->procedure;
  window->instance = params.instance;
  window->style = params.style;
  window->x = params.x;
  window->y = params.y;
  window->client = {client_width, client_height};
  window->background = window_class->background;
  window->icon = icon_pictures(window_class->icon);
  window->screen = detail::adopt_bitmap(client_width, client_height);
  fill_with_background(*window);
  // Only this thread may later destroy the window or have its procedure called directly by
  // send_message.
  window->owner = std::this_thread::get_id();

  std::string why;
  if (!detail::backend().open_window(*window, why)) return fail(why);
  // Set before create is sent, so the procedure can already pass is_window-gated calls such as
  // show_window or send_message during create.
  window->alive = true;
  // A -1 from create refuses the window; destroy_window then also sends destroy to the procedure.
  if (window->procedure(window, Message::create, 0,
                        reinterpret_cast<std::intptr_t>(params.create_data)) == -1) {
    destroy_window(window);
    return fail("the window procedure refused to create the window");
  }
  return window;
}

void show_window(Window* window, ShowCommand command) {
  if (!is_window(window)) return;
  detail::backend().show_window(*window, command != ShowCommand::hide);
}

void update_window(Window* window) {
  if (is_window(window)) detail::backend().screen_changed(*window);
}

BitmapSize client_size(const Window* window) {
  return window ? window->client : BitmapSize{};
}

Instance* window_instance(const Window* window) {
  return window ? window->instance : nullptr;
}

bool is_window(const Window* window) {
  return window && window->alive;
}

bool window_closing(const Window* window) {
  return window != nullptr && window->destroying;
}

bool destroy_window(Window* window) {
  // From other threads this returns false. The steps run in order: destroying is set first so
  // cross-thread sends are refused; backend sleepers are woken; queued messages are abandoned; the
  // backend window is closed; destroy is sent while alive is still true; alive is cleared last.
  if (!is_window(window) || !on_owner_thread(window)) return false;
  window->destroying = true;
  detail::backend().window_begins_closing();
  detail::message_queue().abandon(window);
  detail::backend().close_window(*window);
  window->procedure(window, Message::destroy, 0, 0);
  window->alive = false;
  return true;
}

MessageResult default_procedure(Window* window, Message message, std::uintptr_t, std::intptr_t) {
  if (message == Message::close) destroy_window(window);
  return 0;
}

bool get_message(QueuedMessage* message) {
  detail::MessageQueue& queue = detail::message_queue();
  for (;;) {
    detail::MessageQueue::Sent* sent = nullptr;
    int exit_code = 0;
    // Sent messages from other threads run here on the owner thread, and finish releases the
    // sender; a window already gone answers 0 so the sender is still released.
    switch (queue.take(message, &sent, &exit_code)) {
      case detail::MessageQueue::Next::sent: {
        const QueuedMessage& m = sent->message;
        queue.finish(*sent, is_window(m.window)
                                ? m.window->procedure(m.window, m.message, m.wparam, m.lparam)
                                : 0);
        continue;
      }
      case detail::MessageQueue::Next::posted:
        return true;
      case detail::MessageQueue::Next::quit:
        queue.close();
        *message = QueuedMessage{nullptr, Message::quit, static_cast<std::uintptr_t>(exit_code), 0};
        return false;
      case detail::MessageQueue::Next::empty:
        // Blocks until the backend sees events or the queue gains a message, then asks the queue
        // again.
        detail::backend().wait_for_events(queue);
        continue;
    }
  }
}

void translate_message(const QueuedMessage&) {}

MessageResult dispatch_message(const QueuedMessage& message) {
  if (!is_window(message.window)) return 0;
  return message.window->procedure(message.window, message.message, message.wparam, message.lparam);
}

MessageResult send_message(Window* window, Message message, std::uintptr_t wparam,
                           std::intptr_t lparam) {
  if (!is_window(window)) return 0;
  // The owner thread calls the procedure directly, because waiting on its own queue would never be
  // served.
  if (on_owner_thread(window)) return window->procedure(window, message, wparam, lparam);
  // A window on its way out may be waiting for this very thread, so a send
  // to it could never be answered: it is refused, and abandoned if queued.
  detail::MessageQueue::Sent sent;
  sent.message = {window, message, wparam, lparam};
  return detail::message_queue().send_and_wait(sent, window->destroying) ? sent.result : 0;
}

bool post_message(Window* window, Message message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (!is_window(window)) return false;
  // Posting does not wait; the window may be gone by dispatch, where dispatch_message then returns
  // 0.
  detail::message_queue().post({window, message, wparam, lparam});
  return true;
}

void post_quit(int exit_code) {
  detail::message_queue().post_quit(exit_code);
}

namespace detail {

Bitmap* window_screen(Window* window) {
  return window ? window->screen : nullptr;
}

std::mutex& window_screen_lock(Window* window) {
  return window->screen_lock;
}

void window_screen_changed(Window* window) {
  if (window) backend().screen_changed(*window);
}

}  // namespace detail
}  // namespace platform
