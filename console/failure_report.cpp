/*
 * Shows a closing report on the console's screen, sending earlier output first and flushing the
 * prompt before it waits for a key.
 */
#include "console/failure_report.h"

#include "base/failure.h"
#include "console/input.h"
#include "console/screen.h"
#include "platform/terminal.h"

void report_ending(Console& console, const std::string& message, const std::string& where) {
  flush_console_output();  // what came before the failure is out before its report
  if (console.screen.mode != ScreenMode::text) change_screen_mode(console, ScreenMode::text);
  // Either sign of an unfinished line is enough to start a new one.
  if (console.screen.text_column != 1 || console_line_open(console.streams)) end_screen_line(console);
  put_screen_text(console, where.empty() ? message : message + " in " + where);
  end_screen_line(console);
  put_screen_text(console, "Hit any key to return to system");
  end_screen_line(console);
  flush_console_output();
  // A keyboard interrupt here ends the wait like a key.
  try {
    wait_for_key(console);
  } catch (const EndOfInput&) {
  } catch (const KeyboardInterrupt&) {
  }
}
