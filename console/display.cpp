/*
 * Shows a graphics surface in a window, as a terminal picture or nowhere. The place is chosen when
 * the display opens and stays in shown_on until it closes; a surface in text mode passed to
 * show_screen() closes it. While a chart is drawn, a window is refreshed at intervals and a
 * terminal gets nothing; show_screen_for_wait() then presents the finished surface and sets the
 * waiting flag. The flags for a failed window and for messages already given outlast a close, so
 * later openings do not repeat them.
 */
#include "console/display.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "console/terminal_screen.h"
#include "console/window_screen.h"
#include "platform/terminal_display.h"

namespace {

using Clock = std::chrono::steady_clock;
// While the chart is drawn the window is brought up to date at most this often.
constexpr auto drawing_frame_interval = std::chrono::milliseconds(16);

// "Kestavo: SUN.TWI - Enter to continue": the file charted and how the wait goes on.
std::string window_title(const Display& display) {
  const std::string& title = display.title;
  return (title.empty() ? "Kestavo" : "Kestavo: " + title) + " - " + std::string(wait_hint);
}

bool desktop_reachable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no desktop.
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Opens the window unless SDL failed to before; says why on standard error, once, when asked.
bool try_window(Display& display, bool report_failure) {
  std::string error = "no graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (desktop_reachable()) {
    // Only a failed opening is remembered; a missing desktop is checked again each time.
    if (display.window_failed) return false;
    if (open_screen_window(display.window, window_title(display), error)) return true;
    display.window_failed = true;
  }
  if (report_failure && !display.window_failure_told)
    std::cerr << "kestavo: cannot open a window: " << error << "\n";
  display.window_failure_told = display.window_failure_told || report_failure;
  return false;
}

ShownOn terminal_or_none() { return output_is_terminal() ? ShownOn::terminal : ShownOn::none; }

ShownOn choose_display(Display& display) {
  // Automatic and window both try the window first and fall back to the terminal; they differ in
  // that only an explicit window choice asks for the failure to be reported.
  switch (display.settings.choice) {
    case DisplayChoice::automatic:
      if (try_window(display, false)) return ShownOn::window;
      return terminal_or_none();
    case DisplayChoice::window:
      if (try_window(display, true)) return ShownOn::window;
      return terminal_or_none();
    case DisplayChoice::terminal:
      if (!output_is_terminal() && !display.no_terminal_told) {
        std::cerr << "kestavo: standard output is not a terminal: the chart is not shown\n";
        display.no_terminal_told = true;
      }
      return terminal_or_none();
    case DisplayChoice::none: return ShownOn::none;
  }
  return ShownOn::none;
}

void open_display(Display& display) {
  display.shown_on = choose_display(display);
  if (display.shown_on == ShownOn::terminal) {
    // The kind is settled once here and kept, because presenting the picture and ending it must
    // both use the same one.
    display.picture = picture_kind_for(terminal_abilities(display.terminal.output));
    begin_terminal_picture(display.terminal);
  }
  display.open = true;
  display.waiting = false;
  display.last_presented = Clock::time_point{};
}

void close_display(Display& display) {
  // Closing again does nothing, so the destructor can run after a text screen has already closed
  // the display.
  if (!display.open) return;
  if (display.shown_on == ShownOn::window) close_screen_window(display.window);
  if (display.shown_on == ShownOn::terminal) end_terminal_picture(display.terminal, display.picture);
  // The state is reset only now because the calls above need shown_on to know what to close.
  display.open = false;
  display.waiting = false;
  display.shown_on = ShownOn::none;
}

void present(Display& display, const GraphicsSurface& surface) {
  if (display.shown_on == ShownOn::window) present_in_window(display.window, surface);
  if (display.shown_on == ShownOn::terminal)
    show_terminal_picture(display.terminal, surface, display.picture);
  // The time is taken after the surface is shown, so a slow presentation does not use up the
  // interval before the next one.
  display.last_presented = Clock::now();
}

}  // namespace

// Ends a picture or window still open when the Display goes away.
Display::~Display() { close_display(*this); }

void configure_display(Display& display, const DisplaySettings& settings) {
  display.settings = settings;
}

void set_display_title(Display& display, const std::string& title) {
  // Stored as well as passed on, since a window opened later takes its title from here.
  display.title = title;
  set_window_title(display.window.window, window_title(display));
}

void show_screen(Display& display, const GraphicsSurface& surface) {
  if (surface.mode == ScreenMode::text) {
    close_display(display);
    return;
  }
  // Noted before open_display() sets the open flag; it makes the first frame appear without
  // waiting for the interval.
  const bool opening = !display.open;
  if (opening) open_display(display);
  switch (display.shown_on) {
    case ShownOn::window:
      // The window is tended on every call, even when its frame is skipped.
      tend_screen_window(display.window);
      // A call 5 ms after the last frame is skipped while drawing; what it would have shown
      // appears with a later frame or when the wait begins.
      if (opening || display.waiting ||
          Clock::now() - display.last_presented >= drawing_frame_interval)
        present(display, surface);
      break;
    case ShownOn::terminal:
      // A terminal image is sent whole each time: it is drawn once the chart stands.
      if (display.waiting) present(display, surface);
      break;
    case ShownOn::none: break;
  }
}

void show_screen_for_wait(Display& display, const GraphicsSurface& surface) {
  if (surface.mode == ScreenMode::text) return;
  if (!display.open) open_display(display);
  // Presents whatever the interval says, so the last strokes are not lost; the flag makes later
  // show_screen() calls present at once, until the display closes.
  display.waiting = true;
  present(display, surface);
}

DisplayKey poll_display_key(Display& display, int timeout_ms) {
  if (window_is_open(display.window.window)) return screen_window_key(display.window, timeout_ms);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // Without a window this only waits for input or the timeout: the input is left unread for others
  // and the key returned is empty.
  poll(&input, 1, timeout_ms);
  return {};
}
