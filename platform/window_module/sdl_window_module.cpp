// The window module's entry points on SDL2: one window, painted from an image the program
// scales, and its events turned into the few the chart's wait knows.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/window_module.h"

namespace {

// The program's handle of a window is the SDL window itself.
SDL_Window* sdl_window(KestavoWindow* window) { return reinterpret_cast<SDL_Window*>(window); }

// At most size - 1 characters and a closing zero are written, so a long text is cut to fit the
// caller's buffer. A size of zero or less leaves the buffer untouched.
void copy_text(const char* text, char* buffer, int size) {
  if (size > 0) std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text);
}

// One resize by the user can bring both SIZE_CHANGED and RESIZED, and each asks for a repaint, so
// a caller may be told to repaint twice for one change.
int window_event_kind(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: return window_event_close;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: return window_event_repaint;
    default: return window_event_none;
  }
}

// Ordinary characters give no event here because they arrive separately as SDL_TEXTINPUT. The key
// symbol ignores Shift, so Ctrl-Shift-C interrupts just as Ctrl-C does.
int key_event_kind(const SDL_KeyboardEvent& event) {
  const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
  switch (event.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return window_event_enter;
    case SDLK_BACKSPACE: return window_event_backspace;
    case SDLK_ESCAPE: return window_event_escape;
    case SDLK_c:
    case SDLK_PAUSE: return control ? window_event_interrupt : window_event_none;
    default: return window_event_none;
  }
}

WindowEvent event_of(const SDL_Event& sdl_event) {
  WindowEvent event;
  switch (sdl_event.type) {
    case SDL_WINDOWEVENT: event.kind = window_event_kind(sdl_event.window); break;
    case SDL_QUIT: event.kind = window_event_close; break;
    case SDL_KEYDOWN: event.kind = key_event_kind(sdl_event.key); break;
    case SDL_TEXTINPUT:
      event.kind = window_event_text;
      copy_text(sdl_event.text.text, event.text, sizeof event.text);
      break;
    default: break;
  }
  return event;
}

}  // namespace

extern "C" {

int kestavo_window_start(char* error, int error_size) {
  // Ctrl-C in the terminal stays the program's keyboard interrupt, not a quit event of SDL's.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without this hint SDL would follow the close event of the last window with SDL_QUIT, and
  // event_of would report a second close.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL by default holds the screen saver off while its video runs; the hint leaves it working.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    copy_text(SDL_GetError(), error, error_size);
    return -1;
  }
  return 0;
}

// The area is that of the first display without task bars or docks. If SDL cannot tell, both sizes
// come back as 0.
void kestavo_window_usable_area(int* width, int* height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
  *width = usable.w;
  *height = usable.h;
}

KestavoWindow* kestavo_window_open(const char* title, int width, int height, char* error,
                                   int error_size) {
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    copy_text(SDL_GetError(), error, error_size);
    return nullptr;
  }
  // SDL_TEXTINPUT events, the source of window_event_text, come only while text input is on;
  // kestavo_window_close turns it off again.
  SDL_StartTextInput();
  SDL_RaiseWindow(window);
  return reinterpret_cast<KestavoWindow*>(window);
}

void kestavo_window_set_title(KestavoWindow* window, const char* title) {
  SDL_SetWindowTitle(sdl_window(window), title);
}

// The size is taken from the window surface, the same pixels kestavo_window_paint draws on. It
// stays 0 by 0 when SDL has no surface to give.
void kestavo_window_size(KestavoWindow* window, int* width, int* height) {
  *width = 0;
  *height = 0;
  SDL_Surface* target = SDL_GetWindowSurface(sdl_window(window));
  if (target == nullptr) return;
  *width = target->w;
  *height = target->h;
}

void kestavo_window_paint(KestavoWindow* handle, const std::uint8_t* rgb, int width, int height,
                          int x, int y) {
  SDL_Window* window = sdl_window(handle);
  // The surface is fetched for each paint and not kept, since a resize makes the earlier one
  // invalid.
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return;
  // Blackening the whole surface first removes the last image where the new one does not cover it.
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (width > 0 && height > 0) {
    // The new surface borrows the rgb bytes without copying them, so they must stay valid until it
    // is freed; the blit only reads them. Rows are packed without padding: 100 pixels take 300
    // bytes.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgb), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (source != nullptr) {
      SDL_Rect place{x, y, width, height};
      // The blit converts to the window's pixel format and clips to its edges, so x and y may be
      // negative or the image larger than the window.
      SDL_BlitSurface(source, nullptr, target, &place);
      SDL_FreeSurface(source);
    }
  }
  SDL_UpdateWindowSurface(window);
}

// A result of 1 means an event was taken from the queue, even one of no interest to the program; 0
// means there was none to take.
int kestavo_window_next_event(int window_events_only, WindowEvent* event) {
  SDL_Event sdl_event;
  if (window_events_only) {
    // SDL_PeepEvents does not gather new events itself, unlike SDL_PollEvent. Only window events
    // are removed here, so keys and text stay queued for a later call.
    SDL_PumpEvents();
    if (SDL_PeepEvents(&sdl_event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) <= 0)
      return 0;
  } else if (!SDL_PollEvent(&sdl_event)) {
    return 0;
  }
  *event = event_of(sdl_event);
  return 1;
}

void kestavo_window_close(KestavoWindow* window) {
  SDL_StopTextInput();
  SDL_DestroyWindow(sdl_window(window));
  // Whatever is still queued, such as unread keys, is dropped after the window is gone, so that it
  // cannot reach a window opened later.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}
}
