#include "gfx/display/display.h"

#include <poll.h>
#include <unistd.h>

#include "gfx/png_image.h"

namespace {

struct DisplayState {
  DisplaySettings settings;
  std::string title;
};

DisplayState& display_state() {
  static DisplayState state;
  return state;
}

}  // namespace

void configure_display(const DisplaySettings& settings) { display_state().settings = settings; }

void set_display_title(const std::string& title) { display_state().title = title; }

void show_screen(const GraphicsSurface&) {}

void show_screen_for_wait(const GraphicsSurface& surface) {
  const DisplaySettings& settings = display_state().settings;
  if (!settings.save_chart_path.empty())
    write_png(surface_image(surface), settings.save_chart_path);
}

DisplayKey poll_display_key(int timeout_ms) {
  // No display of its own takes keys: wait until standard input has something or time is up.
  pollfd input{STDIN_FILENO, POLLIN, 0};
  poll(&input, 1, timeout_ms);
  return {};
}
