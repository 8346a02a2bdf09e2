#pragma once
// The window: an SDL2 window, drawn by the window module (window_module.h) that is loaded when
// the first window opens. It shows the screen at 4:3, letterboxed, by the sharp rule of
// screen_scaling.h, and takes the keys of the chart's wait. One window at a time.
#include <string>

#include "platform/display.h"
#include "gfx/surface.h"

// Opens the window, 640 by 480 times the largest whole number that fits the desktop's usable
// area; false (with the reason in error) when the window module cannot be loaded, no graphical
// desktop can be reached or SDL cannot open a window there.
bool open_window(const std::string& title, std::string& error);
bool window_is_open();
void set_window_title(const std::string& title);
// Shows the surface in the window now.
void present_window(const GraphicsSurface& surface);
// Handles what the desktop asked of the window meanwhile (resizing, exposing) with the
// surface last presented; keys stay queued for window_key().
void tend_window();
// The next key typed into the window, waiting at most timeout_ms; none when none came or
// when standard input has something to read.
DisplayKey window_key(int timeout_ms);
void close_window();
