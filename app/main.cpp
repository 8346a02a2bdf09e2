// kestavo: the nightly almanac. Reads the command line, then runs the classic dialogue's loop
// or one of the planner's commands.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/planner_commands.h"
#include "app/run.h"
#include "platform/clock.h"
#include "console/display.h"

namespace {
constexpr int status_bad_command_line = 2;

int refuse_command_line(const std::string& error) {
  std::cerr << "kestavo: " << error << "\n";
  return status_bad_command_line;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) return refuse_command_line(line.error);
  if (line.help) {
    std::cout << usage_text(line.command);
    return 0;
  }
  if (line.version) {
    std::cout << "kestavo " << program_version << "\n";
    return 0;
  }
  if (line.command == Command::nights) return run_nights_command(line);
  if (line.command == Command::now) return run_now_command(line);
  // A chart that could not be saved is refused now, not after the whole report.
  if (!line.display.save_chart_path.empty()) {
    const std::string error = save_chart_folder_error(line.display.save_chart_path);
    if (!error.empty()) return refuse_command_line(error);
  }
  std::optional<ClockDate> today;
  if (line.today) today = ClockDate{line.today->year, line.today->month, line.today->day};
  return run({line.summary, line.ephemeris, today}, line.display, line.answers);
}
