/*
 * Shows the screen in a desktop window and reads keys from it. The surface last presented is kept
 * in ScreenWindow, so the window can be repainted on request without its caller. Open the window
 * first; until then presenting does nothing and asking for a key returns none at once. A request
 * to close is remembered in close_asked until screen_window_key() hands it out as a key.
 */
#include "console/window_screen.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "gfx/screen_scaling.h"

namespace {

constexpr int key_wait_slice_ms = 10;  // how often standard input is looked at meanwhile

void paint_shown_screen(const ScreenWindow& screen) {
  const GraphicsSurface& shown = screen.shown;
  // The size is asked for at each painting, so a resized window gets a newly fitted picture.
  const PixelSize size = window_size(screen.window);
  const ImageRect rect = screen_rect_in(size.width, size.height);
  RgbImage scaled;
  // Before the first presentation, or in a window with no room, the image stays empty and is
  // painted as such.
  if (shown.width > 0 && rect.width > 0) scaled = scale_surface(shown, rect.width, rect.height);
  paint_window(screen.window, scaled, rect.x, rect.y);
}

bool input_waiting(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // End of input also makes poll() return above 0, so it counts as something to read. A timeout or
  // a failed call counts as nothing waiting.
  return poll(&input, 1, timeout_ms) > 0;
}

}  // namespace

bool open_screen_window(ScreenWindow& screen, const std::string& title, std::string& error) {
  // An open window is left alone, along with the surface it shows.
  if (window_is_open(screen.window)) return true;
  if (!start_window_system(screen.window, error)) return false;
  const PixelSize desktop = usable_desktop_area(screen.window);
  const int scale = whole_scale_in(desktop.width, desktop.height);
  if (!open_window(screen.window, title, {screen_width_shown * scale, screen_height_shown * scale},
                   error))
    return false;
  screen.shown = {};
  screen.close_asked = false;
  return true;
}

void present_in_window(ScreenWindow& screen, const GraphicsSurface& surface) {
  if (!window_is_open(screen.window)) return;
  screen.shown = surface;
  paint_shown_screen(screen);
}

void tend_screen_window(ScreenWindow& screen) {
  const WindowEvents events = take_window_requests(screen.window);
  // Set here but not cleared, so a request made between two key reads is not lost.
  if (events.close_asked) screen.close_asked = true;
  if (events.repaint) paint_shown_screen(screen);
}

DisplayKey screen_window_key(ScreenWindow& screen, int timeout_ms) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  while (window_is_open(screen.window)) {
    // The window is looked at before the deadline, so a timeout of 0 or less still picks up a key
    // that is already queued.
    WindowEvents events = take_window_key(screen.window);
    if (events.repaint) paint_shown_screen(screen);
    // A typed key goes first; the close request then waits for a later call and is reported once.
    if (events.key.kind == DisplayKeyKind::none && screen.close_asked) {
      screen.close_asked = false;
      events.key.kind = DisplayKeyKind::closed;
    }
    if (events.key.kind != DisplayKeyKind::none) return events.key;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) break;
    // Sleeps on standard input for 10 ms at most, or for what is left if less, so that window
    // events are seen soon. Input there ends the wait with no key.
    if (input_waiting(static_cast<int>(std::min<long long>(left, key_wait_slice_ms)))) break;
  }
  return {};
}

void close_screen_window(ScreenWindow& screen) {
  close_window(screen.window);
  screen.shown = {};
  screen.close_asked = false;
}
