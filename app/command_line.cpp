#include "app/command_line.h"

#include <string_view>

namespace {

CommandLine bad_command_line(std::string error) {
  CommandLine line;
  line.error = std::move(error);
  return line;
}

constexpr std::string_view today_option = "--today=";
constexpr std::string_view display_option = "--display=";
constexpr std::string_view save_chart_option = "--save-chart=";

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

// The value of a run of digits at text[start, start + count); -1 when any is not a digit.
int digits_value(std::string_view text, std::size_t start, std::size_t count) {
  int value = 0;
  for (std::size_t i = start; i < start + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// YYYY-MM-DD naming a real day of the Gregorian calendar.
std::optional<TodayDate> date_from_text(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const TodayDate date{digits_value(text, 0, 4), digits_value(text, 5, 2), digits_value(text, 8, 2)};
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > days_in_month(date.year, date.month))
    return std::nullopt;
  return date;
}

std::optional<DisplayChoice> display_from_text(std::string_view text) {
  if (text == "auto") return DisplayChoice::automatic;
  if (text == "window") return DisplayChoice::window;
  if (text == "terminal") return DisplayChoice::terminal;
  if (text == "none") return DisplayChoice::none;
  return std::nullopt;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    const std::string_view text = argument;
    if (text == "--help") {
      line.help = true;
    } else if (text == "--version") {
      line.version = true;
    } else if (text == "--summary") {
      line.summary = true;
    } else if (text.starts_with(today_option)) {
      line.today = date_from_text(text.substr(today_option.size()));
      if (!line.today) return bad_command_line("bad date in " + argument + " (use YYYY-MM-DD)");
    } else if (text.starts_with(display_option)) {
      const std::optional<DisplayChoice> choice = display_from_text(text.substr(display_option.size()));
      if (!choice) return bad_command_line("bad display in " + argument + " (use auto, window, terminal or none)");
      line.display.choice = *choice;
    } else if (text.starts_with(save_chart_option)) {
      line.display.save_chart_path = text.substr(save_chart_option.size());
      if (line.display.save_chart_path.empty()) return bad_command_line("no file name in " + argument);
    } else {
      return bad_command_line("unknown argument " + argument + " (see kestavo --help)");
    }
  }
  return line;
}

std::string usage_text() {
  return "Usage: kestavo [--today=YYYY-MM-DD] [--display=auto|window|terminal|none]\n"
         "               [--save-chart=FILE.png] [--summary] [--help] [--version]\n"
         "Sunrise, sunset, moon and evening twilight for 2 to 60 nights, with a chart.\n"
         "  --today=YYYY-MM-DD     take this date as the computer's date\n"
         "  --display=CHOICE       where the chart is shown (default auto: a window on a\n"
         "                         desktop, else the terminal, else nowhere)\n"
         "  --save-chart=FILE.png  also save each chart as a PNG image\n"
         "  --summary              after the last night, a table of the dark and moonless\n"
         "                         hours of every night, the best quarter marked\n"
         "  --help                 show this text\n"
         "  --version              show the version\n";
}
