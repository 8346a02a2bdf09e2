#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "app/answer_options.h"

namespace {

CommandLine bad_command_line(std::string error) {
  CommandLine line;
  line.error = std::move(error);
  return line;
}

constexpr std::string_view today_option = "--today";
constexpr std::string_view display_option = "--display";
constexpr std::string_view save_chart_option = "--save-chart";
constexpr std::string_view ephemeris_option = "--ephemeris";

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

std::optional<Ephemeris> ephemeris_from_text(std::string_view text) {
  if (text == "model") return Ephemeris::model;
  if (text == "precise") return Ephemeris::precise;
  return std::nullopt;
}

std::optional<DisplayChoice> display_from_text(std::string_view text) {
  if (text == "auto") return DisplayChoice::automatic;
  if (text == "window") return DisplayChoice::window;
  if (text == "terminal") return DisplayChoice::terminal;
  if (text == "none") return DisplayChoice::none;
  return std::nullopt;
}

// An option with a value, given GNU-style as "--name=value" or as "--name value".
struct OptionValue {
  std::string_view name;   // "--today"; empty when the argument is no such option
  std::string value;
  std::string as_given;    // the option as typed, for messages: "--today=1990-6-14"
  bool missing = false;    // "--name" was the last argument
};

// The option `name` with its value, when the argument at `at` is that option.
std::optional<OptionValue> named_option_value(std::string_view name,
                                              const std::vector<std::string>& arguments,
                                              std::size_t& at) {
  const std::string_view text = arguments[at];
  if (text == name) {
    if (at + 1 == arguments.size()) return OptionValue{name, {}, std::string(name), true};
    const std::string& value = arguments[++at];
    return OptionValue{name, value, std::string(name) + " " + value, false};
  }
  if (text.starts_with(name) && text.size() > name.size() && text[name.size()] == '=')
    return OptionValue{name, std::string(text.substr(name.size() + 1)), std::string(text), false};
  return std::nullopt;
}

OptionValue option_value(const std::vector<std::string>& arguments, std::size_t& at) {
  for (std::string_view name : {today_option, display_option, save_chart_option, ephemeris_option})
    if (std::optional<OptionValue> option = named_option_value(name, arguments, at)) return *option;
  for (const AnswerOption& answer : answer_options)
    if (std::optional<OptionValue> option = named_option_value(answer.name, arguments, at))
      return *option;
  return {};
}

// The answer table's row of the option; null for any other option.
const AnswerOption* answer_option(std::string_view name) {
  for (const AnswerOption& answer : answer_options)
    if (answer.name == name) return &answer;
  return nullptr;
}

// Takes the option's value into the line; the error line when the value is bad.
std::string take_option_value(const OptionValue& option, CommandLine& line) {
  if (option.missing) return "no value after " + option.as_given + " (see kestavo --help)";
  if (const AnswerOption* answer = answer_option(option.name)) {
    line.answers.push_back({answer->question, option.value});
  } else if (option.name == today_option) {
    line.today = date_from_text(option.value);
    if (!line.today) return "bad date in " + option.as_given + " (use YYYY-MM-DD)";
  } else if (option.name == display_option) {
    const std::optional<DisplayChoice> choice = display_from_text(option.value);
    if (!choice) return "bad display in " + option.as_given + " (use auto, window, terminal or none)";
    line.display.choice = *choice;
  } else if (option.name == ephemeris_option) {
    const std::optional<Ephemeris> ephemeris = ephemeris_from_text(option.value);
    if (!ephemeris) return "bad ephemeris in " + option.as_given + " (use model or precise)";
    line.ephemeris = *ephemeris;
  } else {
    line.display.save_chart_path = option.value;
    if (option.value.empty()) return "no file name in " + option.as_given;
  }
  return {};
}

// The --help lines of the answer table: "  --name=REPLY", padded to the help column, its help.
std::string answer_option_lines() {
  constexpr std::size_t help_column = 25;  // where the lines' help texts start
  std::string lines;
  for (const AnswerOption& answer : answer_options) {
    std::string line = "  " + std::string(answer.name) + "=REPLY";
    line.resize(std::max(help_column, line.size() + 1), ' ');
    lines += line + std::string(answer.help) + "\n";
  }
  return lines;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view text = arguments[at];
    if (text == "--help" || text == "-h") {
      line.help = true;
    } else if (text == "--version") {
      line.version = true;
    } else if (text == "--summary") {
      line.summary = true;
    } else if (const OptionValue option = option_value(arguments, at); !option.name.empty()) {
      std::string error = take_option_value(option, line);
      if (!error.empty()) return bad_command_line(std::move(error));
    } else {
      return bad_command_line("unknown argument " + std::string(text) + " (see kestavo --help)");
    }
  }
  return line;
}

std::string save_chart_folder_error(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string cannot = "cannot save the chart as " + path + ": ";
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return cannot + "the folder " + folder.string() + " does not exist";
  if (!fs::is_directory(status)) return cannot + folder.string() + " is not a folder";
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return cannot + "the folder " + folder.string() + " cannot be written";
  if (fs::is_directory(fs::status(file, error))) return cannot + "it is a folder";
  return {};
}

std::string usage_text() {
  return "Usage: kestavo [--today=YYYY-MM-DD] [--display=auto|window|terminal|none]\n"
         "               [--save-chart=FILE.png] [--summary] [--ephemeris=model|precise]\n"
         "               [-h|--help] [--version]\n"
         "Sunrise, sunset, moon and evening twilight for 2 to 60 nights, with a chart.\n"
         "  --today=YYYY-MM-DD     take this date as the computer's date\n"
         "  --display=CHOICE       where the chart is shown (default auto: a window on a\n"
         "                         desktop, else the terminal, else nowhere)\n"
         "  --save-chart=FILE.png  also save each chart as a PNG image\n"
         "  --summary              after the last night, a table of the dark and moonless\n"
         "                         hours of every night, the best quarter marked\n"
         "  --ephemeris=model      the short mean-orbit model (the default): sun times\n"
         "                         within about 10 minutes, the moon's within 15\n"
         "  --ephemeris=precise    the IAU's ERFA routines: every time within half a\n"
         "                         minute of a high-precision ephemeris where measured,\n"
         "                         from the equator to 78 degrees in 1900 to 2099\n" +
         answer_option_lines() +
         "  -h, --help             show this text\n"
         "  --version              show the version\n"
         "An option's value may also follow it as the next argument: --today 1990-06-14.\n";
}
