#include "platform/sdl_window.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "platform/screen_scaling.h"
#include "gfx/png_image.h"

namespace {

constexpr int base_width = 640;        // pixels: the window at one window pixel a screen pixel
constexpr int base_height = 480;       // across, 4:3
constexpr int desktop_share_percent = 90;  // of the desktop the window may cover at first
constexpr int key_wait_slice_ms = 10;  // how often standard input is looked at meanwhile

struct WindowState {
  bool video_ready = false;
  SDL_Window* window = nullptr;
  RgbImage shown;             // the screen last presented, one pixel a screen pixel
  bool close_asked = false;   // the desktop asked to close the window
};

WindowState& window_state() {
  static WindowState state;
  return state;
}

bool start_video(std::string& error) {
  WindowState& state = window_state();
  if (state.video_ready) return true;
  // Ctrl-C in the terminal stays the program's keyboard interrupt, not a quit event of SDL's.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  state.video_ready = true;
  return true;
}

// The whole-number multiple of 640 by 480 that fits the desktop's usable area.
int window_scale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int across = usable.w * desktop_share_percent / 100 / base_width;
  const int down = usable.h * desktop_share_percent / 100 / base_height;
  return std::max(1, std::min(across, down));
}

void paint_window() {
  WindowState& state = window_state();
  SDL_Surface* target = SDL_GetWindowSurface(state.window);
  if (target == nullptr) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  const ImageRect rect = screen_rect_in(target->w, target->h);
  if (state.shown.width > 0 && rect.width > 0) {
    RgbImage scaled = scale_image(state.shown, rect.width, rect.height);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        scaled.rgb.data(), scaled.width, scaled.height, 24, scaled.width * 3,
        SDL_PIXELFORMAT_RGB24);
    if (source != nullptr) {
      SDL_Rect place{rect.x, rect.y, rect.width, rect.height};
      SDL_BlitSurface(source, nullptr, target, &place);
      SDL_FreeSurface(source);
    }
  }
  SDL_UpdateWindowSurface(state.window);
}

// Takes in a window event; true when the window must be painted again.
bool window_event_needs_paint(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: window_state().close_asked = true; return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
  }
}

DisplayKey key_of(const SDL_KeyboardEvent& event) {
  const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
  switch (event.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return {DisplayKeyKind::enter, {}};
    case SDLK_BACKSPACE: return {DisplayKeyKind::backspace, {}};
    case SDLK_ESCAPE: return {DisplayKeyKind::closed, {}};
    case SDLK_c:
    case SDLK_PAUSE: return control ? DisplayKey{DisplayKeyKind::interrupt, {}} : DisplayKey{};
    default: return {};
  }
}

// The key an event stands for; none for every other event, which is dealt with here.
DisplayKey take_event(const SDL_Event& event, bool& paint) {
  switch (event.type) {
    case SDL_WINDOWEVENT: paint = window_event_needs_paint(event.window) || paint; return {};
    case SDL_QUIT: return {DisplayKeyKind::closed, {}};
    case SDL_KEYDOWN: return key_of(event.key);
    case SDL_TEXTINPUT: return {DisplayKeyKind::character, event.text.text};
    default: return {};
  }
}

bool input_waiting(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, timeout_ms) > 0;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL loads for the desktop's input methods, keeps an allocation until the
// process ends; the leak checker of sanitized builds is told so. (SDL itself is not shut down
// at exit, so that the libraries it loads stay mapped and the checker can name them.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

bool open_window(const std::string& title, std::string& error) {
  WindowState& state = window_state();
  if (state.window != nullptr) return true;
  if (!start_video(error)) return false;
  const int scale = window_scale();
  state.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  base_width * scale, base_height * scale, SDL_WINDOW_RESIZABLE);
  if (state.window == nullptr) {
    error = SDL_GetError();
    return false;
  }
  state.shown = {};
  state.close_asked = false;
  SDL_StartTextInput();
  SDL_RaiseWindow(state.window);
  return true;
}

bool window_is_open() { return window_state().window != nullptr; }

void set_window_title(const std::string& title) {
  if (window_is_open()) SDL_SetWindowTitle(window_state().window, title.c_str());
}

void present_window(const GraphicsSurface& surface) {
  if (!window_is_open()) return;
  window_state().shown = surface_image(surface);
  paint_window();
}

void tend_window() {
  if (!window_is_open()) return;
  SDL_PumpEvents();
  SDL_Event event;
  bool paint = false;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0)
    paint = window_event_needs_paint(event.window) || paint;
  if (paint) paint_window();
}

DisplayKey window_key(int timeout_ms) {
  WindowState& state = window_state();
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  while (window_is_open()) {
    SDL_Event event;
    bool paint = false;
    DisplayKey key;
    while (key.kind == DisplayKeyKind::none && SDL_PollEvent(&event)) key = take_event(event, paint);
    if (paint) paint_window();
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
  if (state.window == nullptr) return;
  SDL_StopTextInput();
  SDL_DestroyWindow(state.window);
  state.window = nullptr;
  state.shown = {};
  state.close_asked = false;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}
