// kestavo: the nightly almanac. Reads the command line, then runs the program's loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace {
constexpr int status_bad_command_line = 2;
constexpr const char* version_text = "kestavo 1.0.0";
}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::cerr << "kestavo: " << line.error << "\n";
    return status_bad_command_line;
  }
  if (line.help) {
    std::cout << usage_text();
    return 0;
  }
  if (line.version) {
    std::cout << version_text << "\n";
    return 0;
  }
  if (line.today) set_today({line.today->year, line.today->month, line.today->day});
  configure_display(line.display);
  return run({line.summary});
}
