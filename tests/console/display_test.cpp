// The display as the rest of the program sees it, without a window or a terminal.
#include "console/display.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "tests/support/run_program.h"

namespace {

// Gives the display a picture with something drawn on it, so that silence in the test cannot come
// from an empty surface.
GraphicsSurface drawn_surface(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  draw_line(surface, 600, 1, 600, 180);
  draw_ellipse(surface, 300, 17, 2.25, 0.85);
  return surface;
}

TEST(ShowScreen, WritesNothingToAnOutputThatIsNoTerminal) {
  for (DisplayChoice choice : {DisplayChoice::automatic, DisplayChoice::terminal}) {
    // With neither variable set, the automatic choice has no X11 or Wayland server to find.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Display display;
    configure_display(display, {choice, ""});
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Captured output goes to a file, so standard output is no terminal even when the tests are
    // run from one.
    const GraphicsSurface surface = drawn_surface(ScreenMode::ega);
    show_screen(display, surface);
    show_screen_for_wait(display, surface);
    show_screen(display, GraphicsSurface{});
    const std::string output = ::testing::internal::GetCapturedStdout();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "");
    // An explicit request for the terminal is answered with one line although three screens were
    // shown; the automatic choice stays silent.
    if (choice == DisplayChoice::terminal)
      EXPECT_EQ(errors, "kestavo: standard output is not a terminal: the chart is not shown\n");
    else
      EXPECT_EQ(errors, "");
  }
}

TEST(PollDisplayKey, WithoutAWindowWaitsForStandardInputOnly) {
  Display display;
  configure_display(display, {DisplayChoice::none, ""});
  // Standard input is kept aside and replaced by an empty pipe whose write end stays open, so it
  // shows neither data nor end of file.
  const int saved_input = dup(STDIN_FILENO);
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  dup2(pipe_ends[0], STDIN_FILENO);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(poll_display_key(display, 120).kind, DisplayKeyKind::none);
  auto waited = std::chrono::steady_clock::now() - start;
  // The bound lies 10 ms below the timeout to allow for timer rounding.
  EXPECT_GE(waited, std::chrono::milliseconds(110));
  EXPECT_LT(waited, std::chrono::seconds(10)) << "ended near its timeout, however busy the machine";

  // Input to read ends the wait at once, long before its timeout.
  ASSERT_EQ(write(pipe_ends[1], "x", 1), 1);
  start = std::chrono::steady_clock::now();
  // The waiting byte ends the poll but is not reported as a display key.
  EXPECT_EQ(poll_display_key(display, safety_net_ms).kind, DisplayKeyKind::none);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(safety_net_ms / 2));

  // Standard input is put back first; then the spare descriptor and both pipe ends can be closed.
  dup2(saved_input, STDIN_FILENO);
  close(saved_input);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

}  // namespace
