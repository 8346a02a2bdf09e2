#pragma once
// The window module, kestavo-window.so: the only code that calls SDL2. The program loads it
// when it opens its first window, so that a run without a window maps nothing of SDL2. These
// are its entry points, plain C so that the loader finds them by name.
#include <cstdint>

extern "C" {

enum WindowEventKind {
  window_event_none,       // nothing the wait needs (or an event the module dealt with)
  window_event_enter,      // Return or keypad Enter
  window_event_backspace,
  window_event_escape,
  window_event_interrupt,  // Ctrl-C or Ctrl-Break
  window_event_text,       // a character typed, in text
  window_event_repaint,    // the desktop resized, exposed or restored the window
  window_event_close,      // the desktop asked to close the window
};

struct WindowEvent {
  int kind = window_event_none;  // a WindowEventKind
  char text[32] = {};            // UTF-8 of window_event_text, NUL-terminated
};

// A window the module opened; the program holds it, opaque.
struct KestavoWindow;

// Starts SDL's video (again, for each display that starts it: SDL counts the starts); 0 when
// it runs, else -1 with the reason in error.
int kestavo_window_start(char* error, int error_size);
// The desktop's usable area in pixels (its panels left out); 0 by 0 when SDL cannot say.
void kestavo_window_usable_area(int* width, int* height);
// Opens a window, centred, resizable, taking text input; null, with the reason in error, when
// it cannot.
KestavoWindow* kestavo_window_open(const char* title, int width, int height, char* error,
                                   int error_size);
void kestavo_window_set_title(KestavoWindow* window, const char* title);
// The size of the window's drawing area in pixels.
void kestavo_window_size(KestavoWindow* window, int* width, int* height);
// Fills the window black, puts the image (three bytes a pixel, row-major) at (x, y) and shows it.
void kestavo_window_paint(KestavoWindow* window, const std::uint8_t* rgb, int width, int height,
                          int x, int y);
// Takes the next queued event into event: 1 when there was one, 0 when none is queued. With
// window_events_only, keys and text stay queued. The queue is SDL's, one for the process.
int kestavo_window_next_event(int window_events_only, WindowEvent* event);
// Closes the window and drops the events still queued.
void kestavo_window_close(KestavoWindow* window);
}
