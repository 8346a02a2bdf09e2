/*
 * Decides where the chart is shown and keeps to that while a graphics mode lasts. The first
 * show_screen or show_screen_for_wait in a graphics mode opens the display, later calls refresh
 * it, and show_screen in text mode closes it. The functions share one DisplayState, which records
 * the place chosen and whether the wait has begun. A window is refreshed at a limited rate during
 * drawing; a terminal gets its picture only once the wait has begun.
 */
#include "gfx/display.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "gfx/terminal_screen.h"
#include "gfx/window_screen.h"
#include "platform/terminal_display.h"

namespace {

using Clock = std::chrono::steady_clock;
// While the chart is drawn the window is brought up to date at most this often.
constexpr auto drawing_frame_interval = std::chrono::milliseconds(16);

enum class ShownOn { none, window, terminal };

struct DisplayState {
  DisplaySettings settings;
  std::string title;
  // True even when shown_on is none, so that the choice of display is not made again on every
  // refresh.
  bool open = false;         // a graphics screen is being shown
  bool waiting = false;      // the wait for the user has begun on it
  ShownOn shown_on = ShownOn::none;
  TerminalPictureKind picture = TerminalPictureKind::text;
  Clock::time_point last_presented;
  bool window_failed = false;  // SDL could not open a window: not tried again
};

DisplayState& display_state() {
  static DisplayState state;
  return state;
}

// "Kestavo: SUN.TWI - Enter to continue": the file charted and how the wait goes on.
std::string window_title() {
  const std::string& title = display_state().title;
  return (title.empty() ? "Kestavo" : "Kestavo: " + title) + " - " + std::string(wait_hint);
}

bool desktop_reachable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Opens the window unless SDL failed to before; says why on standard error, once, when asked.
bool try_window(bool report_failure) {
  DisplayState& state = display_state();
  std::string error = "no graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set";
  // With no desktop variable set, window_failed stays false, so the environment is looked at again
  // on the next opening.
  if (desktop_reachable()) {
    if (state.window_failed) return false;
    if (open_screen_window(window_title(), error)) return true;
    state.window_failed = true;
  }
  static bool reported = false;
  if (report_failure && !reported) std::cerr << "kestavo: cannot open a window: " << error << "\n";
  reported = reported || report_failure;
  return false;
}

ShownOn terminal_or_none() { return output_is_terminal() ? ShownOn::terminal : ShownOn::none; }

ShownOn choose_display() {
  switch (display_state().settings.choice) {
    case DisplayChoice::automatic:
      // Automatic falls back to the terminal without a message; only an explicit choice of window
      // asks for one.
      if (try_window(false)) return ShownOn::window;
      return terminal_or_none();
    case DisplayChoice::window:
      if (try_window(true)) return ShownOn::window;
      return terminal_or_none();
    case DisplayChoice::terminal: {
      static bool reported = false;
      if (!output_is_terminal() && !reported) {
        std::cerr << "kestavo: standard output is not a terminal: the chart is not shown\n";
        reported = true;
      }
      return terminal_or_none();
    }
    case DisplayChoice::none: return ShownOn::none;
  }
  return ShownOn::none;
}

void open_display() {
  DisplayState& state = display_state();
  state.shown_on = choose_display();
  if (state.shown_on == ShownOn::terminal) {
    state.picture = picture_kind_for(terminal_abilities());
    begin_terminal_picture();
  }
  state.open = true;
  state.waiting = false;
  state.last_presented = Clock::time_point{};
}

void close_display() {
  DisplayState& state = display_state();
  // show_screen calls this on every text-mode update, so a display that is not open is left alone.
  if (!state.open) return;
  if (state.shown_on == ShownOn::window) close_screen_window();
  if (state.shown_on == ShownOn::terminal) end_terminal_picture(state.picture);
  state.open = false;
  state.waiting = false;
  state.shown_on = ShownOn::none;
}

void present(const GraphicsSurface& surface) {
  DisplayState& state = display_state();
  if (state.shown_on == ShownOn::window) present_in_window(surface);
  if (state.shown_on == ShownOn::terminal) show_terminal_picture(surface, state.picture);
  // Taken after presenting, so the interval counts from the end of a refresh and a slow refresh
  // still leaves time to draw.
  state.last_presented = Clock::now();
}

}  // namespace

void configure_display(const DisplaySettings& settings) { display_state().settings = settings; }

const DisplaySettings& display_settings() { return display_state().settings; }

void set_display_title(const std::string& title) {
  display_state().title = title;
  // The title is also stored, so a window opened later starts with it.
  set_window_title(window_title());
}

void show_screen(const GraphicsSurface& surface) {
  DisplayState& state = display_state();
  if (surface.mode == ScreenMode::text) {
    close_display();
    return;
  }
  const bool opening = !state.open;
  if (opening) open_display();
  switch (state.shown_on) {
    case ShownOn::window:
      // Runs on every call, even when the frame is skipped. With calls 5 ms apart, those at 5, 10
      // and 15 ms after a refresh are skipped and the one at 20 ms presents.
      tend_screen_window();
      if (opening || state.waiting || Clock::now() - state.last_presented >= drawing_frame_interval)
        present(surface);
      break;
    case ShownOn::terminal:
      // A terminal image is sent whole each time: it is drawn once the chart stands.
      if (state.waiting) present(surface);
      break;
    case ShownOn::none: break;
  }
}

void show_screen_for_wait(const GraphicsSurface& surface) {
  if (surface.mode == ScreenMode::text) return;
  DisplayState& state = display_state();
  if (!state.open) open_display();
  // Set after open_display, which clears it. From here on show_screen presents at each call, in
  // the terminal too.
  state.waiting = true;
  present(surface);
}

DisplayKey poll_display_key(int timeout_ms) {
  if (window_is_open()) return screen_window_key(timeout_ms);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // Only the waiting matters: the input stays unread and the result is dropped, so time running
  // out and input arriving both return no key.
  poll(&input, 1, timeout_ms);
  return {};
}
