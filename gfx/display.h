#pragma once
// Showing the screen: in a window, in the terminal, or nowhere.
#include <string>
#include <string_view>

#include "gfx/surface.h"
#include "platform/sdl_window.h"

// How the chart's wait goes on, in the window's title and on the line under a terminal's picture.
inline constexpr std::string_view wait_hint = "Enter to continue";

enum class DisplayChoice { automatic, window, terminal, none };

struct DisplaySettings {
  DisplayChoice choice = DisplayChoice::automatic;
  std::string save_chart_path;  // --save-chart: the file chart/ saves each chart in; empty: none
};

void configure_display(const DisplaySettings& settings);
// The settings configured last (the defaults before).
const DisplaySettings& display_settings();
// The title that names what is shown (the file charted).
void set_display_title(const std::string& title);

// Shows the surface as it stands: opens the display when a graphics mode begins, closes it
// when the screen returns to text mode, refreshes it otherwise.
void show_screen(const GraphicsSurface& surface);
// The wait for the user begins: the surface is shown as it stands.
void show_screen_for_wait(const GraphicsSurface& surface);

// A key typed into the display itself (the window), waiting at most timeout_ms; none when no
// key came. Returns none at once when standard input has something to read, so that a wait can
// alternate between the two without delay; without a window it only waits for standard input.
DisplayKey poll_display_key(int timeout_ms);
