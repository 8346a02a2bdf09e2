// kestavo: the nightly almanac. Reads the command line, then runs the program's loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "platform/clock.h"
#include "gfx/display.h"

namespace {
constexpr int status_bad_command_line = 2;
constexpr const char* version_text = "kestavo 1.0.0";

int refuse_command_line(const std::string& error) {
  std::cerr << "kestavo: " << error << "\n";
  return status_bad_command_line;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) return refuse_command_line(line.error);
  if (line.help) {
    std::cout << usage_text();
    return 0;
  }
  if (line.version) {
    std::cout << version_text << "\n";
    return 0;
  }
  // A chart that could not be saved is refused now, not after the whole report.
  if (!line.display.save_chart_path.empty()) {
    const std::string error = save_chart_folder_error(line.display.save_chart_path);
    if (!error.empty()) return refuse_command_line(error);
  }
  configure_display(line.display);
  std::optional<ClockDate> today;
  if (line.today) today = ClockDate{line.today->year, line.today->month, line.today->day};
  return run({line.summary, line.ephemeris, today}, line.answers);
}
