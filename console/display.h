#pragma once
// Showing the screen: in a window, in the terminal, or nowhere.
#include <chrono>
#include <string>
#include <string_view>

#include "gfx/surface.h"
#include "console/terminal_screen.h"
#include "console/window_screen.h"
#include "platform/sdl_window.h"

// How the chart's wait goes on, in the window's title and on the line under a terminal's picture.
inline constexpr std::string_view wait_hint = "Enter to continue";

enum class DisplayChoice { automatic, window, terminal, none };

struct DisplaySettings {
  DisplayChoice choice = DisplayChoice::automatic;
  std::string save_chart_path;  // --save-chart: the file chart/ saves each chart in; empty: none
};

enum class ShownOn { none, window, terminal };

// The display the console owns: its settings, the window and the terminal's picture. When it
// ends it is closed (the window closed, the terminal's picture removed and its cursor shown).
struct Display {
  DisplaySettings settings;
  std::string title;
  bool open = false;         // a graphics screen is being shown
  bool waiting = false;      // the wait for the user has begun on it
  ShownOn shown_on = ShownOn::none;
  TerminalPictureKind picture = TerminalPictureKind::text;
  std::chrono::steady_clock::time_point last_presented;
  bool window_failed = false;          // SDL could not open a window: not tried again
  bool window_failure_told = false;    // why the window did not open is on standard error
  bool no_terminal_told = false;       // that the chart is not shown is on standard error
  ScreenWindow window;
  TerminalScreen terminal;
  Display() = default;
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
};

void configure_display(Display& display, const DisplaySettings& settings);
// The title that names what is shown (the file charted).
void set_display_title(Display& display, const std::string& title);

// Shows the surface as it stands: opens the display when a graphics mode begins, closes it
// when the screen returns to text mode, refreshes it otherwise.
void show_screen(Display& display, const GraphicsSurface& surface);
// The wait for the user begins: the surface is shown as it stands.
void show_screen_for_wait(Display& display, const GraphicsSurface& surface);

// A key typed into the display itself (the window), waiting at most timeout_ms; none when no
// key came. Returns none at once when standard input has something to read, so that a wait can
// alternate between the two without delay; without a window it only waits for standard input.
DisplayKey poll_display_key(Display& display, int timeout_ms);
