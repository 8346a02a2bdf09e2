#pragma once
// Finding and loading the window module (window_module.h) the first time a window is wanted.
#include <string>

#include "platform/window_module.h"

// The module's entry points.
struct WindowModule {
  decltype(&kestavo_window_start) start = nullptr;
  decltype(&kestavo_window_usable_area) usable_area = nullptr;
  decltype(&kestavo_window_open) open = nullptr;
  decltype(&kestavo_window_set_title) set_title = nullptr;
  decltype(&kestavo_window_size) size = nullptr;
  decltype(&kestavo_window_paint) paint = nullptr;
  decltype(&kestavo_window_next_event) next_event = nullptr;
  decltype(&kestavo_window_close) close = nullptr;
};

// The module, loaded at the first call from the first of: the folder of the running program,
// the build tree it was built in. Null, with the reason in error, when neither holds it or it
// cannot be loaded; the answer stays the same for the rest of the run.
const WindowModule* window_module(std::string& error);
