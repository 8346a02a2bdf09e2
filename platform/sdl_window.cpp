#include "platform/sdl_window.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/screen_scaling.h"
#include "platform/window_module_loader.h"

namespace {

constexpr int key_wait_slice_ms = 10;  // how often standard input is looked at meanwhile
constexpr int reason_bytes = 512;      // room for SDL's reason a window did not open

struct WindowState {
  const WindowModule* module = nullptr;  // set while the window is open
  GraphicsSurface shown;      // the screen last presented
  bool close_asked = false;   // the desktop asked to close the window
};

WindowState& window_state() {
  static WindowState state;
  return state;
}

void paint_window() {
  WindowState& state = window_state();
  int width = 0, height = 0;
  state.module->size(&width, &height);
  const ImageRect rect = screen_rect_in(width, height);
  RgbImage scaled;
  if (state.shown.width > 0 && rect.width > 0) scaled = scale_surface(state.shown, rect.width, rect.height);
  state.module->paint(scaled.rgb.data(), scaled.width, scaled.height, rect.x, rect.y);
}

DisplayKey key_of(const WindowEvent& event) {
  switch (event.kind) {
    case window_event_enter: return {DisplayKeyKind::enter, {}};
    case window_event_backspace: return {DisplayKeyKind::backspace, {}};
    case window_event_escape:
    case window_event_close: return {DisplayKeyKind::closed, {}};
    case window_event_interrupt: return {DisplayKeyKind::interrupt, {}};
    case window_event_text: return {DisplayKeyKind::character, event.text};
    default: return {};
  }
}

// Takes the queued events up to the first key; repaints when the desktop asked for it.
DisplayKey next_queued_key() {
  const WindowModule& module = *window_state().module;
  WindowEvent event;
  bool paint = false;
  DisplayKey key;
  while (key.kind == DisplayKeyKind::none && module.next_event(0, &event)) {
    if (event.kind == window_event_repaint) paint = true;
    else key = key_of(event);
  }
  if (paint) paint_window();
  return key;
}

bool input_waiting(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, timeout_ms) > 0;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL loads for the desktop's input methods, keeps an allocation until the
// process ends; the leak checker of sanitized builds is told so. (SDL itself is not shut down
// at exit, nor its module unloaded, so that the libraries it loads stay mapped and the checker
// can name them.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

bool open_window(const std::string& title, std::string& error) {
  WindowState& state = window_state();
  if (state.module != nullptr) return true;
  const WindowModule* module = window_module(error);
  if (module == nullptr) return false;
  char reason[reason_bytes] = "";
  if (module->start(reason, reason_bytes) != 0) {
    error = reason;
    return false;
  }
  int desktop_width = 0, desktop_height = 0;
  module->usable_area(&desktop_width, &desktop_height);
  const int scale = whole_scale_in(desktop_width, desktop_height);
  if (module->open(title.c_str(), screen_width_shown * scale, screen_height_shown * scale, reason,
                   reason_bytes) != 0) {
    error = reason;
    return false;
  }
  state.module = module;
  state.shown = {};
  state.close_asked = false;
  return true;
}

bool window_is_open() { return window_state().module != nullptr; }

void set_window_title(const std::string& title) {
  if (window_is_open()) window_state().module->set_title(title.c_str());
}

void present_window(const GraphicsSurface& surface) {
  if (!window_is_open()) return;
  window_state().shown = surface;
  paint_window();
}

void tend_window() {
  if (!window_is_open()) return;
  WindowState& state = window_state();
  WindowEvent event;
  bool paint = false;
  while (state.module->next_event(1, &event)) {
    if (event.kind == window_event_repaint) paint = true;
    if (event.kind == window_event_close) state.close_asked = true;
  }
  if (paint) paint_window();
}

DisplayKey window_key(int timeout_ms) {
  WindowState& state = window_state();
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  while (window_is_open()) {
    DisplayKey key = next_queued_key();
    if (key.kind == DisplayKeyKind::none && state.close_asked) {
      state.close_asked = false;
      key.kind = DisplayKeyKind::closed;
    }
    if (key.kind != DisplayKeyKind::none) return key;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0) break;
    if (input_waiting(static_cast<int>(std::min<long long>(left, key_wait_slice_ms)))) break;
  }
  return {};
}

void close_window() {
  WindowState& state = window_state();
  if (state.module == nullptr) return;
  state.module->close();
  state.module = nullptr;
  state.shown = {};
  state.close_asked = false;
}
