#include "app/calendar_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <iostream>

#include "planner/calendar_text.h"

namespace {

constexpr int default_columns = 80;

// The terminal's width in columns; 80 when standard output is no terminal.
int output_columns() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return default_columns;
}

}  // namespace

void show_calendar(const CalendarPlot& plot) {
  std::cout << calendar_text(plot, output_columns());
  std::cout.flush();
}
