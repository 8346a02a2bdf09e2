#include "console/failure_report.h"

#include "console/failure.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/terminal.h"

void report_ending(const std::string& message, const std::string& where) {
  flush_console_output();  // what came before the failure is out before its report
  if (screen().mode != ScreenMode::text) change_screen_mode(ScreenMode::text);
  if (screen().text_column != 1 || console_line_open()) end_screen_line();
  put_screen_text(where.empty() ? message : message + " in " + where);
  end_screen_line();
  put_screen_text("Hit any key to return to system");
  end_screen_line();
  flush_console_output();
  try {
    wait_for_key();
  } catch (const EndOfInput&) {
  } catch (const KeyboardInterrupt&) {
  }
}
