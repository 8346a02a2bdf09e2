/*
 * Drives the window through the functions of a module loaded at run time and turns the module's
 * events into the display's own. Window holds the shared state: module is set once the window
 * system has started, handle while a window is open. open_window() starts the system itself if
 * needed, so the calls that act on a window test only the handle and without one do nothing or
 * return empty results.
 */
#include "platform/sdl_window.h"

#include "platform/window_module_loader.h"

namespace {

constexpr int reason_bytes = 512;  // room for SDL's reason a window did not open

DisplayKey key_of(const WindowEvent& event) {
  switch (event.kind) {
    case window_event_enter: return {DisplayKeyKind::enter, {}};
    case window_event_backspace: return {DisplayKeyKind::backspace, {}};
    // Escape and a close request become the same kind, so whoever reads keys handles both as one.
    case window_event_escape:
    case window_event_close: return {DisplayKeyKind::closed, {}};
    case window_event_interrupt: return {DisplayKeyKind::interrupt, {}};
    case window_event_text: return {DisplayKeyKind::character, event.text};
    // Any other event gives a key of kind none, which lets take_window_key() go on to the next
    // event.
    default: return {};
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL loads for the desktop's input methods, keeps an allocation until the
// process ends; the leak checker of sanitized builds is told so. (SDL itself is not shut down
// at exit, nor its module unloaded, so that the libraries it loads stay mapped and the checker
// can name them.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// Keeps the leak checker from listing the suppressions it matched.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

bool start_window_system(Window& window, std::string& error) {
  if (window.module != nullptr) return true;
  const WindowModule* module = window_module(error);
  if (module == nullptr) return false;
  char reason[reason_bytes] = "";
  if (module->start(reason, reason_bytes) != 0) {
    error = reason;
    return false;
  }
  // Stored only after a successful start, so a non-null module means a running window system and a
  // failed start is tried again at the next call.
  window.module = module;
  return true;
}

PixelSize usable_desktop_area(const Window& window) {
  PixelSize area;
  if (window.module != nullptr)
    window.module->usable_area(&area.width, &area.height);
  return area;
}

bool open_window(Window& window, const std::string& title, PixelSize size, std::string& error) {
  // With a window already open, the new title and size are ignored.
  if (window.handle != nullptr) return true;
  if (!start_window_system(window, error)) return false;
  char reason[reason_bytes] = "";
  window.handle = window.module->open(title.c_str(), size.width, size.height, reason, reason_bytes);
  if (window.handle == nullptr) error = reason;
  return window.handle != nullptr;
}

bool window_is_open(const Window& window) { return window.handle != nullptr; }

void set_window_title(const Window& window, const std::string& title) {
  if (window_is_open(window)) window.module->set_title(window.handle, title.c_str());
}

PixelSize window_size(const Window& window) {
  PixelSize size;
  if (window_is_open(window)) window.module->size(window.handle, &size.width, &size.height);
  return size;
}

void paint_window(const Window& window, const RgbImage& image, int x, int y) {
  if (window_is_open(window))
    window.module->paint(window.handle, image.rgb.data(), image.width, image.height, x, y);
}

WindowEvents take_window_requests(const Window& window) {
  WindowEvents events;
  if (!window_is_open(window)) return events;
  WindowEvent event;
  // The 1 leaves keys in the queue for take_window_key(). The loop runs until no request is left,
  // so several repaints merge into one flag.
  while (window.module->next_event(1, &event)) {
    if (event.kind == window_event_repaint) events.repaint = true;
    if (event.kind == window_event_close) events.close_asked = true;
  }
  return events;
}

WindowEvents take_window_key(const Window& window) {
  WindowEvents events;
  if (!window_is_open(window)) return events;
  WindowEvent event;
  // The key is tested before the next event is fetched; the other way round, the event after the
  // key would be taken and lost. A close request met here arrives as a key of kind closed, and
  // close_asked stays false.
  while (events.key.kind == DisplayKeyKind::none && window.module->next_event(0, &event)) {
    if (event.kind == window_event_repaint) events.repaint = true;
    else events.key = key_of(event);
  }
  return events;
}

void close_window(Window& window) {
  if (!window_is_open(window)) return;
  window.module->close(window.handle);
  // Clearing the handle makes a second close harmless; the module stays, so a later open_window()
  // does not start the system again.
  window.handle = nullptr;
}
