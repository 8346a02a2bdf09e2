#pragma once
// The screen in the window (platform/sdl_window.h): shown at 4:3, letterboxed, by the sharp
// rule of screen_scaling.h, and drawn again whenever the desktop asks.
#include <string>

#include "gfx/surface.h"
#include "platform/sdl_window.h"

// The window and what it shows, as the display that owns them holds them.
struct ScreenWindow {
  Window window;
  GraphicsSurface shown;     // the screen last presented
  bool close_asked = false;  // the desktop asked to close the window
};

// Opens the window, 640 by 480 times the largest whole number that fits the desktop's usable
// area; false (with the reason in error) when the window module cannot be loaded, no graphical
// desktop can be reached or SDL cannot open a window there.
bool open_screen_window(ScreenWindow& screen, const std::string& title, std::string& error);
// Shows the surface in the window now.
void present_in_window(ScreenWindow& screen, const GraphicsSurface& surface);
// Handles what the desktop asked of the window meanwhile (resizing, exposing) with the
// surface last presented; keys stay queued for screen_window_key().
void tend_screen_window(ScreenWindow& screen);
// The next key typed into the window, waiting at most timeout_ms; none when none came or
// when standard input has something to read.
DisplayKey screen_window_key(ScreenWindow& screen, int timeout_ms);
void close_screen_window(ScreenWindow& screen);
