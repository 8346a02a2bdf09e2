// The window on a virtual desktop: what it shows, the keys it takes, letterboxing, closing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "console/display.h"
#include "gfx/screen_scaling.h"
#include "tests/support/virtual_desktop.h"

namespace {

// One desktop for the whole test program, stopped when it exits.
const VirtualDesktop& desktop() {
  // The static is set up on the first call only. SetUp makes that call before it configures the
  // display, so DISPLAY, overwritten if it was already set, names the virtual desktop before a
  // window is opened. If the start failed, the variable is left alone and display stays empty,
  // which SetUp tests for.
  static VirtualDesktop desktop = [] {
    VirtualDesktop started = start_virtual_desktop(1600, 1200);
    if (!started.display.empty()) setenv("DISPLAY", started.display.c_str(), 1);
    return started;
  }();
  return desktop;
}

// Draws five nights at x = 120 to 600, with a line halfway before each. The ellipse sits one pixel
// lower each night, at y = 18 to 22, so the picture is not the same from left to right and a
// mirrored or shifted copy would not match. Colours are set in EGA mode only.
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

// The keys the window takes, once there are as many as the count (fewer when the safety net
// runs out first).
std::vector<DisplayKey> keys_typed(Display& display, std::size_t count) {
  std::vector<DisplayKey> keys;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safety_net_ms);
  // The loop stops as soon as the count is reached, so a further key stays with the display, where
  // a later poll can still find it.
  while (keys.size() < count && std::chrono::steady_clock::now() < deadline) {
    const DisplayKey key = poll_display_key(display, 20);
    // Polls that bring no key are not recorded, so the result holds real keys in the order they
    // came. The short sleep keeps the loop from spinning.
    if (key.kind != DisplayKeyKind::none) keys.push_back(key);
    else std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return keys;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp leaves it at once and keeps the test body from running, so no test goes on
    // without a desktop.
    if (desktop().display.empty()) GTEST_SKIP() << "Xvfb could not start";
    configure_display(display, {DisplayChoice::window, ""});
  }
  Display display;  // closed (its window with it) when the test ends
};

TEST_F(Window, OpensAtAWholeMultipleOf640By480TitledWithHowToGoOn) {
  // Both modes use the same display. Each pass ends by closing the window, so the second one has
  // to open it anew.
  for (ScreenMode mode : {ScreenMode::cga, ScreenMode::ega}) {
    SCOPED_TRACE(mode == ScreenMode::cga ? "CGA" : "EGA");
    set_display_title(display, "MAY.TWI");
    const GraphicsSurface surface = chart_like_surface(mode);
    show_screen(display, surface);
    show_screen_for_wait(display, surface);
    const std::string window = find_window(desktop(), "Kestavo: MAY.TWI - Enter to continue");
    ASSERT_FALSE(window.empty());
    // A 1600 by 1200 desktop holds twice 640 by 480: two window pixels a screen pixel across.
    const RgbImage expected = scale_image(surface_image(surface), 1280, 960);
    const RgbImage shot = screenshot_once(desktop(), window, [&](const RgbImage& shown) {
      return shown.rgb == expected.rgb;
    });
    // The sizes are checked before the bytes, so that a window of the wrong size is reported as
    // such and not just as a differing picture.
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(shot.rgb == expected.rgb);
    // A surface that was given no graphics mode is in text mode, and showing it closes the window.
    show_screen(display, GraphicsSurface{});
    EXPECT_TRUE(window_gone(desktop(), "Kestavo")) << "closed in text mode";
  }
}

// The screen scaled into the middle of a window of that size, black bars either side.
RgbImage letterboxed(const GraphicsSurface& surface, int width, int height) {
  const ImageRect rect = screen_rect_in(width, height);
  const RgbImage scaled = scale_image(surface_image(surface), rect.width, rect.height);
  // The vector starts out as zeros, which is black at three bytes a pixel, so the bars need no
  // drawing.
  RgbImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  // Rows are copied one by one because the two images differ in width. At 1000 by 500 the scaled
  // row is 666 * 3 = 1998 bytes and goes in from byte 167 * 3 = 501 of the window's row.
  for (int y = 0; y < rect.height; ++y)
    std::copy_n(&scaled.rgb[static_cast<std::size_t>(y) * rect.width * 3], rect.width * 3,
                &image.rgb[(static_cast<std::size_t>(y + rect.y) * width + rect.x) * 3]);
  return image;
}

TEST_F(Window, LetterboxesWhenResized) {
  set_display_title(display, "SUN.TWI");
  const GraphicsSurface surface = chart_like_surface(ScreenMode::cga);
  show_screen_for_wait(display, surface);
  const std::string window = find_window(desktop(), "Kestavo: SUN.TWI");
  ASSERT_FALSE(window.empty());
  const ImageRect rect = screen_rect_in(1000, 500);  // 666 by 500 from x = 167
  // The expected image is built with the same screen_rect_in, so a wrong rectangle could go
  // unnoticed in the comparison. These fixed numbers pin it: 500 * 4 / 3 gives 666, and (1000 -
  // 666) / 2 gives 167.
  ASSERT_EQ(rect.x, 167);
  ASSERT_EQ(rect.y, 0);
  const RgbImage expected = letterboxed(surface, 1000, 500);
  desktop_command(desktop(), "xdotool windowsize " + window + " 1000 500");
  // The window repaints at its new size while the wait takes its events.
  RgbImage shot;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safety_net_ms);
  // The empty first shot differs from the expected image, so at least one screenshot is taken.
  // Older sizes and half-painted windows are passed over until the picture matches or time runs
  // out.
  while (shot.rgb != expected.rgb && std::chrono::steady_clock::now() < deadline) {
    poll_display_key(display, 20);
    shot = window_screenshot(desktop(), window);
  }
  // Equal sizes must be certain before the loop below, which reads both images at the same index.
  ASSERT_EQ(shot.width, 1000);
  ASSERT_EQ(shot.height, 500);
  // Counts pixels rather than bytes: a pixel with one or more differing colour values adds one.
  int wrong = 0;
  for (std::size_t i = 0; i < shot.rgb.size(); i += 3)
    wrong += !std::equal(&shot.rgb[i], &shot.rgb[i] + 3, &expected.rgb[i]);
  EXPECT_EQ(wrong, 0);
}

TEST_F(Window, TakesTheKeysOfTheWait) {
  set_display_title(display, "SUN.TWI");
  show_screen_for_wait(display, chart_like_surface(ScreenMode::ega));
  const std::string window = find_window(desktop(), "Kestavo: SUN.TWI");
  ASSERT_FALSE(window.empty());
  // xdotool types into whichever window has the focus, so the keys may be sent only once the focus
  // has arrived, which --sync waits for.
  desktop_command(desktop(), "xdotool windowfocus --sync " + window);
  desktop_command(desktop(), "xdotool type --delay 20 'a7' && xdotool key --delay 20 "
                             "BackSpace Return KP_Enter Escape ctrl+c");
  const std::vector<DisplayKey> keys = keys_typed(display, 7);
  // Both Enter keys give the same kind, and Escape gives the kind that closing the window gives.
  const std::vector<DisplayKeyKind> expected = {
      DisplayKeyKind::character, DisplayKeyKind::character, DisplayKeyKind::backspace,
      DisplayKeyKind::enter,     DisplayKeyKind::enter,     DisplayKeyKind::closed,
      DisplayKeyKind::interrupt};
  // Must stop the test on a mismatch, since the lines below index both lists up to the number of
  // keys taken.
  ASSERT_EQ(keys.size(), expected.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].kind, expected[i]) << i;
  EXPECT_EQ(keys[0].character, "a");
  EXPECT_EQ(keys[1].character, "7");
  // Ctrl-C typed nothing: no character "c" follows.
  EXPECT_EQ(poll_display_key(display, 100).kind, DisplayKeyKind::none);
}

TEST_F(Window, EndsTheWaitWhenTheDesktopClosesIt) {
  show_screen_for_wait(display, chart_like_surface(ScreenMode::cga));
  ASSERT_FALSE(find_window(desktop(), "Kestavo").empty());
  // The close request is put straight into SDL's event queue, in place of one from a window
  // manager. It is pushed after the window has been found, so that the wait is already showing it.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  const std::vector<DisplayKey> keys = keys_typed(display, 1);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].kind, DisplayKeyKind::closed);
}

}  // namespace
