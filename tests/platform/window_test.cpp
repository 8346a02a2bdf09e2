// The window on a virtual desktop: what it shows, the keys it takes, letterboxing, closing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/screen_scaling.h"
#include "tests/support/virtual_desktop.h"

namespace {

// Drives the real window on a virtual X desktop and looks at it from outside, through screenshots
// and xdotool. The desktop starts on first use, is shared by the tests and is found by SDL through
// DISPLAY. Each test shows a surface, finds the window by its title, then compares pixels or
// collects keys. Polling for keys also lets the window handle its events, so tests that wait for a
// change must keep polling. Showing an empty surface closes the window between tests.
VirtualDesktop* the_desktop = nullptr;

// An exit handler takes no arguments, so it reaches the desktop through the pointer.
void stop_the_desktop() {
  if (the_desktop != nullptr) stop_virtual_desktop(*the_desktop);
}

// One desktop for the whole test program, stopped when it exits.
const VirtualDesktop& desktop() {
  // Started once, by the first caller. DISPLAY is set here because it must be in place before the
  // window is opened.
  static VirtualDesktop desktop = [] {
    VirtualDesktop started = start_virtual_desktop(1600, 1200);
    if (!started.display.empty()) setenv("DISPLAY", started.display.c_str(), 1);
    return started;
  }();
  // A desktop that failed to start has an empty display and is not registered for stopping. The
  // handler is registered after the static was built, so at exit it runs before the static is
  // destroyed.
  if (the_desktop == nullptr && !desktop.display.empty()) {
    the_desktop = &desktop;
    std::atexit(stop_the_desktop);
  }
  return desktop;
}

GraphicsSurface chart_like_surface(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  const int bottom = mode == ScreenMode::cga ? 180 : 300;
  for (int night = 1; night <= 5; ++night) {
    const int x = night * 120;
    if (mode == ScreenMode::ega) set_colours(surface, 4, 0);
    draw_line(surface, x, 1, x, bottom);
    if (mode == ScreenMode::ega) set_colours(surface, 14, 0);
    draw_ellipse(surface, x, 17 + night, mode == ScreenMode::cga ? 2.25 : 3.75, 0.85);
    if (mode == ScreenMode::ega) set_colours(surface, 7, 0);
    draw_line(surface, x - 60, 40, x - 60, bottom);
  }
  return surface;
}

// Gathers keys until there are count of them or the time is up. A shorter result means a timeout,
// so callers must check the size before indexing.
std::vector<DisplayKey> keys_typed(std::size_t count, int timeout_ms) {
  std::vector<DisplayKey> keys;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (keys.size() < count && std::chrono::steady_clock::now() < deadline) {
    const DisplayKey key = poll_display_key(20);
    if (key.kind != DisplayKeyKind::none) keys.push_back(key);
    else std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return keys;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, so without a desktop no window display is configured
    // and the test body does not run.
    if (desktop().display.empty()) GTEST_SKIP() << "Xvfb could not start";
    configure_display({DisplayChoice::window, ""});
  }
  // Runs after a failed ASSERT too, so a window left open cannot be found by the next test under a
  // matching title.
  void TearDown() override { show_screen(GraphicsSurface{}); }
};

TEST_F(Window, OpensAtAWholeMultipleOf640By480TitledWithHowToGoOn) {
  for (ScreenMode mode : {ScreenMode::cga, ScreenMode::ega}) {
    SCOPED_TRACE(mode == ScreenMode::cga ? "CGA" : "EGA");
    set_display_title("MAY.TWI");
    const GraphicsSurface surface = chart_like_surface(mode);
    show_screen(surface);
    show_screen_for_wait(surface);
    const std::string window = find_window(desktop(), "Kestavo: MAY.TWI - Enter to continue", 5000);
    ASSERT_FALSE(window.empty());
    // A 1600 by 1200 desktop holds twice 640 by 480: two window pixels a screen pixel across.
    const RgbImage shot = window_screenshot(desktop(), window);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(shot.rgb == scale_image(surface_image(surface), 1280, 960).rgb);
    // Closed before the next mode, so that its search cannot find this window again.
    show_screen(GraphicsSurface{});
    EXPECT_TRUE(find_window(desktop(), "Kestavo", 300).empty()) << "closed in text mode";
  }
}

TEST_F(Window, LetterboxesWhenResized) {
  set_display_title("SUN.TWI");
  const GraphicsSurface surface = chart_like_surface(ScreenMode::cga);
  show_screen_for_wait(surface);
  const std::string window = find_window(desktop(), "Kestavo: SUN.TWI", 5000);
  ASSERT_FALSE(window.empty());
  // Wider than 4:3, so the bars must appear left and right.
  desktop_command(desktop(), "xdotool windowsize " + window + " 1000 500");
  RgbImage shot;
  // The resize arrives as an event, which the window takes only while it is polled. Up to 50
  // rounds are tried, and the size checks below catch a resize that never came.
  for (int attempt = 0; attempt < 50 && shot.width != 1000; ++attempt) {
    poll_display_key(20);
    shot = window_screenshot(desktop(), window);
  }
  ASSERT_EQ(shot.width, 1000);
  ASSERT_EQ(shot.height, 500);
  poll_display_key(50);  // the repaint after the new size
  shot = window_screenshot(desktop(), window);
  // 500 * 4 / 3 is 666 when cut to whole pixels, and half of the remaining 334 is 167.
  const ImageRect rect = screen_rect_in(1000, 500);  // 666 by 500 from x = 167
  ASSERT_EQ(rect.x, 167);
  const RgbImage expected = scale_image(surface_image(surface), rect.width, rect.height);
  int wrong = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      // Only x is tested because the picture fills the full height. Outside it want is null and
      // black is expected.
      const bool inside = x >= rect.x && x < rect.x + rect.width;
      const std::uint8_t* seen = &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
      const std::uint8_t* want =
          inside ? &expected.rgb[(static_cast<std::size_t>(y) * rect.width + x - rect.x) * 3]
                 : nullptr;
      // Counts a pixel once, at its first wrong channel.
      for (int c = 0; c < 3; ++c)
        if (seen[c] != (want ? want[c] : 0)) {
          ++wrong;
          break;
        }
    }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Window, TakesTheKeysOfTheWait) {
  set_display_title("SUN.TWI");
  show_screen_for_wait(chart_like_surface(ScreenMode::ega));
  const std::string window = find_window(desktop(), "Kestavo: SUN.TWI", 5000);
  ASSERT_FALSE(window.empty());
  // xdotool sends its keys to the focused window, so the focus must have arrived before typing
  // starts.
  desktop_command(desktop(), "xdotool windowfocus --sync " + window);
  desktop_command(desktop(), "xdotool type --delay 20 'a7' && xdotool key --delay 20 "
                             "BackSpace Return KP_Enter Escape ctrl+c");
  // Two characters and five named keys make seven. Both Enter keys give the same kind, and Escape
  // counts as closing.
  const std::vector<DisplayKey> keys = keys_typed(7, 5000);
  const std::vector<DisplayKeyKind> expected = {
      DisplayKeyKind::character, DisplayKeyKind::character, DisplayKeyKind::backspace,
      DisplayKeyKind::enter,     DisplayKeyKind::enter,     DisplayKeyKind::closed,
      DisplayKeyKind::interrupt};
  // Must stop the test on a mismatch, as the lines below index keys directly.
  ASSERT_EQ(keys.size(), expected.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].kind, expected[i]) << i;
  EXPECT_EQ(keys[0].character, "a");
  EXPECT_EQ(keys[1].character, "7");
  // Ctrl-C typed nothing: no character "c" follows.
  EXPECT_EQ(poll_display_key(100).kind, DisplayKeyKind::none);
}

TEST_F(Window, EndsTheWaitWhenTheDesktopClosesIt) {
  show_screen_for_wait(chart_like_surface(ScreenMode::cga));
  ASSERT_FALSE(find_window(desktop(), "Kestavo", 5000).empty());
  // Puts the close request straight into SDL's queue, in place of a window manager's close button.
  // Polling must then report it as a key of kind closed, which ends the wait.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  const std::vector<DisplayKey> keys = keys_typed(1, 2000);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].kind, DisplayKeyKind::closed);
}

}  // namespace
