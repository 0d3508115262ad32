// Windows, classes and the message loop on the simulated desktop.

#include <atomic>
#include <thread>
#include <vector>

#include "SimFixture.h"
#include "platform/clock.h"
#include "platform/thread.h"

namespace {

using platform::Message;

// Every message Recording has received, in order; it is global and outlives each test, so SetUp
// empties it.
std::vector<Message> g_seen;

// Answers a command with twice its wparam and posts quit code 7 on destroy, so tests can check
// both a send's result and the loop's exit code; every message still reaches the default procedure
// except a command, which returns early.
platform::MessageResult Recording(platform::Window* window, Message message, std::uintptr_t wparam,
                                  std::intptr_t lparam) {
  g_seen.push_back(message);
  if (message == Message::command) return static_cast<platform::MessageResult>(wparam * 2);
  if (message == Message::destroy) platform::post_quit(7);
  return platform::default_procedure(window, message, wparam, lparam);
}

class WindowTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    g_seen.clear();
  }
};

TEST_F(WindowTest, ClassNamesAreRawBytesAndRegisterOnce) {
  const char name[] = "\x83\x45\x83\x42";  // not text in any particular encoding
  platform::WindowClass window_class;
  window_class.procedure = Recording;
  window_class.class_name = name;
  EXPECT_TRUE(platform::register_class(window_class));
  // Registering the same name again fails: a class is registered only once.
  EXPECT_FALSE(platform::register_class(window_class));

  platform::WindowParams params;
  params.class_name = "no such class";
  params.width = 640;
  params.height = 480;
  // A class name never registered makes create_window return null and leaves a non-empty error
  // text.
  EXPECT_EQ(platform::create_window(params), nullptr);
  EXPECT_STRNE(platform::last_error(), "");
  params.class_name = name;
  EXPECT_NE(platform::create_window(params), nullptr);
}

TEST_F(WindowTest, OuterSizeLosesTheCaptionAndTheClientStartsInTheBackground) {
  platform::Window* window = MakeWindow(Recording);
  ASSERT_NE(window, nullptr);
  // The client keeps the full width while the caption takes part of the height; the corners (0,0)
  // and (639,459) bound that area and are both white before anything is drawn.
  const platform::BitmapSize client = platform::client_size(window);
  EXPECT_EQ(client.width, 640);
  EXPECT_EQ(client.height, 460);
  EXPECT_EQ(platform::sim::screen_pixel(0, 0), platform::kWhite);
  EXPECT_EQ(platform::sim::screen_pixel(639, 459), platform::kWhite);
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.front(), Message::create);  // delivered before create_window returned
}

TEST_F(WindowTest, CloseDestroysThroughTheDefaultProcedureAndEndsTheLoop) {
  platform::Window* window = MakeWindow(Recording);
  // Close is posted, not sent, so it reaches Recording only through the loop below; the default
  // procedure turns it into destroy, whose post_quit(7) ends the loop.
  platform::post_message(window, Message::close, 0, 0);
  platform::QueuedMessage message;
  while (platform::get_message(&message))
    platform::dispatch_message(message);
  // When get_message returns false, the quit message and its code are left in `message`.
  EXPECT_EQ(message.message, Message::quit);
  EXPECT_EQ(message.wparam, 7u);
  EXPECT_FALSE(platform::is_window(window));
  EXPECT_EQ(g_seen, (std::vector<Message>{Message::create, Message::close, Message::destroy}));
}

// The window's end waits for whoever paces drawing into it, so from the
// moment it begins to close their pauses end at once.
std::uint32_t g_slept_while_closing = 0;
bool g_closing_seen_by_procedure = false;

platform::MessageResult PausingOnDestroy(platform::Window* window, Message message,
                                         std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == Message::destroy) {
    g_closing_seen_by_procedure = platform::window_closing(window);
    const std::uint32_t before = platform::sim::elapsed_ms();
    platform::sleep_unless_closing(window, 500);
    g_slept_while_closing = platform::sim::elapsed_ms() - before;
  }
  return platform::default_procedure(window, message, wparam, lparam);
}

TEST_F(WindowTest, AClosingWindowCutsThePausesPacedOnItShort) {
  platform::Window* window = MakeWindow(PausingOnDestroy);
  EXPECT_FALSE(platform::window_closing(window));
  platform::sleep_unless_closing(window, 40);  // an open window: the whole pause
  // The checks assume the simulated clock reads 0 at the start of each test, so elapsed_ms is the
  // total time paused so far.
  EXPECT_EQ(platform::sim::elapsed_ms(), 40u);

  // Destroyed by an action during the next pause: that pause stops there.
  platform::sim::schedule(100, [window] { platform::destroy_window(window); });
  // The scheduled destroy fires at 100 ms, inside this 1000 ms pause, so the clock stops at 100
  // rather than 1000.
  platform::sleep_unless_closing(window, 1000);
  EXPECT_EQ(platform::sim::elapsed_ms(), 100u);
  // The destroy handler already sees the window as closing, so its own 500 ms pause takes 0 ms.
  EXPECT_TRUE(g_closing_seen_by_procedure);
  EXPECT_EQ(g_slept_while_closing, 0u);
  EXPECT_TRUE(platform::window_closing(window));  // and stays so once gone
  // A destroyed window skips the pause entirely and the clock stays at 100.
  platform::sleep_unless_closing(window, 30);
  EXPECT_EQ(platform::sim::elapsed_ms(), 100u);
  // A null window never counts as closing, so its 30 ms pause runs in full: 100 + 30 = 130.
  EXPECT_FALSE(platform::window_closing(nullptr));
  platform::sleep_unless_closing(nullptr, 30);
  EXPECT_EQ(platform::sim::elapsed_ms(), 130u);
}

TEST_F(WindowTest, SendFromAnotherThreadReturnsTheResultOnceHandled) {
  platform::Window* window = MakeWindow(Recording);
  // Written on the sender thread and read here only after the join.
  std::atomic<platform::MessageResult> result{0};
  std::thread sender([&] {
    // Blocks until the main thread's loop dispatches the command; Recording answers 21 * 2 = 42.
    // post_quit from this thread then ends the main loop.
    result = platform::send_message(window, Message::command, 21, 0);
    platform::post_quit(0);
  });
  platform::QueuedMessage message;
  while (platform::get_message(&message))
    platform::dispatch_message(message);
  sender.join();
  EXPECT_EQ(result, 42);
}

TEST_F(WindowTest, SendsThatCouldNeverBeAnsweredReturnAtOnce) {
  platform::Window* window = MakeWindow(Recording);
  // The loop has ended: nobody will ever read the queue again.
  platform::post_quit(0);
  // Only the quit posted just before is in the queue, so the loop ends at once and no message loop
  // is running afterwards.
  platform::QueuedMessage message;
  while (platform::get_message(&message))
    platform::dispatch_message(message);
  // With no loop left to answer it, a send from another thread returns 0 instead of blocking.
  std::thread late([&] { EXPECT_EQ(platform::send_message(window, Message::command, 1, 0), 0); });
  late.join();

  // A destroyed window answers nothing either.
  platform::sim::reset();
  // After reset a fresh window is made and destroyed for the second case.
  window = MakeWindow(Recording);
  platform::destroy_window(window);
  std::thread after([&] { EXPECT_EQ(platform::send_message(window, Message::command, 1, 0), 0); });
  after.join();
}

// The window thread waits for a worker inside its destroy handler while the
// worker sends to the window: the send must give up instead of waiting for
// an answer that can never come.
platform::Thread g_worker;
// Holds the worker back until the window thread is inside its destroy handler, so the send is made
// only while that thread is waiting for the worker.
std::atomic<bool> g_worker_may_send{false};

int SendToDyingWindow(void* window) {
  while (!g_worker_may_send)
    std::this_thread::yield();
  // The result is ignored; the test only needs this call to return.
  platform::send_message(static_cast<platform::Window*>(window), Message::command, 1, 0);
  return 0;
}

platform::MessageResult WaitsForWorker(platform::Window* window, Message message, std::uintptr_t w,
                                       std::intptr_t l) {
  if (message == Message::destroy) {
    g_worker_may_send = true;
    // Blocks the window thread until the worker ends; if the worker's send waited for an answer,
    // both threads would wait forever.
    g_worker.wait();
    // The handler returns without calling the default procedure, so it posts quit itself to end
    // the test's loop.
    platform::post_quit(0);
    return 0;
  }
  return platform::default_procedure(window, message, w, l);
}

TEST_F(WindowTest, SendToAWindowWaitingForTheSenderDoesNotHang) {
  platform::Window* window = MakeWindow(WaitsForWorker);
  // Cleared before the worker starts so the worker cannot send before destroy begins.
  g_worker_may_send = false;
  g_worker = platform::Thread::start(SendToDyingWindow, window);
  platform::post_message(window, Message::close, 0, 0);
  platform::QueuedMessage message;
  while (platform::get_message(&message))
    platform::dispatch_message(message);
  // Reaching this line at all shows the loop ended, which needs the worker to have finished the
  // send the handler was waiting on.
  EXPECT_TRUE(g_worker.wait());
}

}  // namespace
