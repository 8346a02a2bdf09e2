/*
 * Shows a surface in a desktop window and collects the keys typed there while also watching
 * standard input. present_in_window keeps a copy of the surface, and both it and later repaint
 * requests draw from that copy. A close request noted by tend_screen_window stays in the shared
 * state until screen_window_key reports it.
 */
#include "gfx/window_screen.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "gfx/screen_scaling.h"

namespace {

constexpr int key_wait_slice_ms = 10;  // how often standard input is looked at meanwhile

struct ScreenWindowState {
  GraphicsSurface shown;     // the screen last presented
  bool close_asked = false;  // the desktop asked to close the window
};

ScreenWindowState& screen_window_state() {
  static ScreenWindowState state;
  return state;
}

void paint_shown_screen() {
  const GraphicsSurface& shown = screen_window_state().shown;
  const PixelSize size = window_size();
  const ImageRect rect = screen_rect_in(size.width, size.height);
  RgbImage scaled;
  if (shown.width > 0 && rect.width > 0) scaled = scale_surface(shown, rect.width, rect.height);
  // Painted even when nothing has been presented or no room is left; the image is then empty.
  paint_window(scaled, rect.x, rect.y);
}

bool input_waiting(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // End of input counts as waiting too, while a failed poll counts as nothing waiting.
  return poll(&input, 1, timeout_ms) > 0;
}

}  // namespace

bool open_screen_window(const std::string& title, std::string& error) {
  if (window_is_open()) return true;
  if (!start_window_system(error)) return false;
  const PixelSize desktop = usable_desktop_area();
  const int scale = whole_scale_in(desktop.width, desktop.height);
  if (!open_window(title, {screen_width_shown * scale, screen_height_shown * scale}, error))
    return false;
  // Starts the new window without an old picture or a pending close request.
  screen_window_state() = {};
  return true;
}

void present_in_window(const GraphicsSurface& surface) {
  if (!window_is_open()) return;
  screen_window_state().shown = surface;
  paint_shown_screen();
}

void tend_screen_window() {
  const WindowEvents events = take_window_requests();
  if (events.close_asked) screen_window_state().close_asked = true;
  if (events.repaint) paint_shown_screen();
}

DisplayKey screen_window_key(int timeout_ms) {
  ScreenWindowState& state = screen_window_state();
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  while (window_is_open()) {
    WindowEvents events = take_window_key();
    if (events.repaint) paint_shown_screen();
    // A key goes first; the close request is reported once no key is waiting, and only once.
    if (events.key.kind == DisplayKeyKind::none && state.close_asked) {
      state.close_asked = false;
      events.key.kind = DisplayKeyKind::closed;
    }
    if (events.key.kind != DisplayKeyKind::none) return events.key;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) break;
    // Waits in short slices so window keys are noticed soon. Input on standard input ends the wait
    // with no key, leaving it unread for the caller.
    if (input_waiting(static_cast<int>(std::min<long long>(left, key_wait_slice_ms)))) break;
  }
  return {};
}

void close_screen_window() {
  close_window();
  screen_window_state() = {};
}
