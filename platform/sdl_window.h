#pragma once
// The window: an SDL2 window, drawn by the window module (window_module.h) that is loaded when
// the first window opens. It paints an RGB picture it is given, and tells what the desktop
// asked of it and which keys were typed into it. One window at a time.
#include <string>

#include "base/image_buffer.h"

enum class DisplayKeyKind { none, character, backspace, enter, closed, interrupt };
struct DisplayKey {
  DisplayKeyKind kind = DisplayKeyKind::none;
  std::string character;  // UTF-8 text of a typed character
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct WindowModule;
struct KestavoWindow;
// The window, as the display that owns it holds it.
struct Window {
  const WindowModule* module = nullptr;  // set once the window system has started
  KestavoWindow* handle = nullptr;       // the module's window while it is open
};

// Loads the window module and starts SDL's video; false (with the reason in error) when the
// module cannot be loaded or no graphical desktop can be reached.
bool start_window_system(Window& window, std::string& error);
// The desktop's usable area, pixels; 0 by 0 when SDL cannot tell. After start_window_system().
PixelSize usable_desktop_area(const Window& window);
// Opens the window with a drawing area of the size; false (with SDL's reason) when it cannot.
bool open_window(Window& window, const std::string& title, PixelSize size, std::string& error);
bool window_is_open(const Window& window);
void set_window_title(const Window& window, const std::string& title);
// The window's drawing area now; 0 by 0 without a window.
PixelSize window_size(const Window& window);
// Paints the drawing area black with the image's top left corner at (x, y).
void paint_window(const Window& window, const RgbImage& image, int x, int y);

struct WindowEvents {
  bool repaint = false;      // the desktop asked for the window to be drawn again
  bool close_asked = false;  // the desktop asked to close it
  DisplayKey key;            // the first key typed, or none
};
// What the desktop asked of the window meanwhile (resizing, exposing, closing); keys stay queued.
WindowEvents take_window_requests(const Window& window);
// The queued events up to and with the first key.
WindowEvents take_window_key(const Window& window);
void close_window(Window& window);
