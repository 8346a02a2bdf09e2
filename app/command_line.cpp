/*
 * Turns the program's arguments into one CommandLine. CLI11 only splits the arguments and stores
 * each option's raw text in OptionTexts; the ValueOption tables then hand those texts to small
 * readers, which check them and fill in the line. A reader answers with a reason for refusal,
 * empty when the text is good, and the first reason ends the reading and becomes the line's error.
 * Leftover arguments and misplaced dialogue options are refused before any reader runs. The check
 * of a chart's folder stands apart from parsing and asks the file system.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <filesystem>
#include <span>

#include "app/answer_options.h"
#include "console/coordinate_text.h"
#include "console/decimal_text.h"

namespace {

constexpr const char* nights_command = "nights";
constexpr const char* now_command = "now";

// The texts of the options that take a value, as CLI11 found them.
struct OptionTexts {
  std::string today, display, save_chart, ephemeris;                             // the dialogue
  // Shared by both planner commands, since at most one of them is parsed in a run. plan_ephemeris
  // is kept apart from ephemeris because --ephemeris exists both in the dialogue and in the
  // planner commands, with different readers.
  std::string latitude, longitude, height, zone, name, dark_below, moon_rule, plan_ephemeris;
  std::string from, nights, format, min_dark, output, plot, plot_size;           // nights
  std::string at;                                                                // now
};

// Reads an option's text into the line; the reason it is refused, or empty when it is good.
using ReadOption = std::string (*)(const std::string& text, CommandLine& line);

// One row of an option table. The text is a pointer to a member, so the tables can be constants
// while the strings live in the OptionTexts of one parse.
struct ValueOption {
  const char* name;
  std::string OptionTexts::*text;
  ReadOption read;
};

// A text that must be one of the words; the index of the word, or none.
std::optional<std::size_t> word_index(const std::string& text, std::span<const char* const> words) {
  // The match is exact and case counts: "Window" is not "window".
  for (std::size_t i = 0; i < words.size(); ++i)
    if (text == words[i]) return i;
  return std::nullopt;
}

// A decimal number within [low, high]; none otherwise.
std::optional<double> decimal_within(const std::string& text, double low, double high) {
  const std::optional<double> value = decimal_from_text(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::string read_today(const std::string& text, CommandLine& line) {
  const DateReading reading = read_date(text);
  if (!reading.date) return reading.error;
  // Month and day pass through unsigned because that is the conversion std::chrono gives them.
  line.today = TodayDate{static_cast<int>(reading.date->year()),
                         static_cast<int>(static_cast<unsigned>(reading.date->month())),
                         static_cast<int>(static_cast<unsigned>(reading.date->day()))};
  return {};
}

std::string read_display(const std::string& text, CommandLine& line) {
  static constexpr const char* words[] = {"auto", "window", "terminal", "none"};
  static constexpr DisplayChoice choices[] = {DisplayChoice::automatic, DisplayChoice::window,
                                              DisplayChoice::terminal, DisplayChoice::none};
  // words and choices run in parallel: "terminal" is index 2 and so picks choices[2]. A new word
  // needs its choice at the same place, and a mention in the message below.
  const std::optional<std::size_t> index = word_index(text, words);
  if (!index) return "bad display (use auto, window, terminal or none)";
  line.display.choice = choices[*index];
  return {};
}

std::string read_save_chart(const std::string& text, CommandLine& line) {
  if (text.empty()) return "no file name";
  line.display.save_chart_path = text;
  return {};
}

std::string read_ephemeris(const std::string& text, CommandLine& line) {
  static constexpr const char* words[] = {"model", "precise"};
  const std::optional<std::size_t> index = word_index(text, words);
  if (!index) return "bad ephemeris (use model or precise)";
  line.ephemeris = *index == 0 ? Ephemeris::model : Ephemeris::precise;
  return {};
}

std::string read_coordinate_into(const std::string& text, CoordinateAxis axis,
                                 std::optional<double>& degrees) {
  const CoordinateReading reading = read_coordinate(text, axis);
  // Stored even when the reading failed; the caller goes by the returned error, not by whether
  // degrees is set.
  degrees = reading.degrees;
  return reading.error;
}

std::string read_latitude(const std::string& text, CommandLine& line) {
  return read_coordinate_into(text, CoordinateAxis::latitude, line.planner.latitude);
}

std::string read_longitude(const std::string& text, CommandLine& line) {
  return read_coordinate_into(text, CoordinateAxis::longitude, line.planner.longitude);
}

constexpr double lowest_height = -500;    // metres: below the Dead Sea's shore
constexpr double highest_height = 9000;   // metres: above Everest

std::string read_height(const std::string& text, CommandLine& line) {
  // Both limits are accepted values. The message below spells them out as digits, so it must
  // change together with the constants.
  line.planner.height = decimal_within(text, lowest_height, highest_height);
  if (!line.planner.height) return "not a height (use metres from -500 to 9000, such as 1609)";
  return {};
}

std::string read_zone(const std::string& text, CommandLine& line) {
  line.planner.zone = zone_from_text(text);
  if (!line.planner.zone) {
    // A zone may be refused because the zone database has trouble rather than because of the text,
    // so that trouble is added to the message when there is any.
    const std::string trouble = zone_database_trouble();
    return "not a time zone (use " + std::string(zone_forms) + ")" +
           (trouble.empty() ? "" : ": " + trouble);
  }
  return {};
}

std::string read_name(const std::string& text, CommandLine& line) {
  line.planner.name = text;
  return {};
}

std::string read_dark_below(const std::string& text, CommandLine& line) {
  // Without the option the level already in PlanRule stands; 0 and -90 themselves are accepted.
  const std::optional<double> level = decimal_within(text, -90, 0);
  if (!level) return "not a sun altitude (use degrees from -90 to 0, such as -18 or -15)";
  line.planner.rule.dark_below = *level;
  return {};
}

std::string read_moon_rule(const std::string& text, CommandLine& line) {
  constexpr std::string_view below = "below:";
  MoonRule& rule = line.planner.rule.moon_rule;
  if (text == "down") {
    rule = MoonRule{};
    return {};
  }
  // "below:25" leaves "25" to be read as a number from 0 to 100. Zero lies within that range but
  // is refused separately, since no moon can have less than 0 percent lit; "below:0.5" passes.
  const std::optional<double> percent =
      text.starts_with(below) ? decimal_within(text.substr(below.size()), 0, 100) : std::nullopt;
  if (!percent || *percent == 0)
    return "not a moon rule (use down, or below:PERCENT such as below:25: the moon may be up "
           "while less than that of it is lit)";
  rule = MoonRule{false, *percent};
  return {};
}

// Stores nothing, since precise is the one ephemeris these commands use. "model" gets its own
// message because the dialogue's option of the same name accepts it.
std::string read_plan_ephemeris(const std::string& text, CommandLine&) {
  if (text == "precise") return {};
  if (text == "model") return "the nights and the sky now come from the precise ephemeris only";
  return "bad ephemeris (use precise)";
}

std::string read_from(const std::string& text, CommandLine& line) {
  const DateReading reading = read_date(text);
  line.planner.from = reading.date;
  return reading.error;
}

std::string read_nights(const std::string& text, CommandLine& line) {
  const std::optional<int> nights = whole_number_from_text(text);
  // The upper limit also bounds the vector of nights that the nights command allocates from this
  // number.
  if (!nights || *nights < 1 || *nights > max_plan_nights)
    return "not a number of nights (use a whole number from 1 to " +
           std::to_string(max_plan_nights) + ")";
  line.planner.nights = *nights;
  return {};
}

std::string read_format(const std::string& text, CommandLine& line) {
  static constexpr const char* words[] = {"table", "csv", "json", "ics", "html"};
  static constexpr PlanFormat formats[] = {PlanFormat::table, PlanFormat::csv, PlanFormat::json,
                                           PlanFormat::ics, PlanFormat::html};
  const std::optional<std::size_t> index = word_index(text, words);
  if (!index) return "bad format (use table, csv, json, ics or html)";
  line.planner.format = formats[*index];
  return {};
}

constexpr double minutes_per_hour = 60;
constexpr double hours_per_night = 24;

std::string read_min_dark(const std::string& text, CommandLine& line) {
  const std::optional<double> hours = decimal_within(text, 0, hours_per_night);
  if (!hours) return "not a number of hours (use 0 to 24, such as 1 or 2.5)";
  // Rounded to the nearest whole minute: 2.5 hours become 150 minutes, and 0.01 hours (0.6
  // minutes) become 1.
  line.planner.rule.min_dark = std::chrono::minutes(std::lround(*hours * minutes_per_hour));
  return {};
}

std::string read_output(const std::string& text, CommandLine& line) {
  if (text.empty()) return "no file name";
  line.planner.output = text;
  return {};
}

std::string read_plot(const std::string& text, CommandLine& line) {
  // Only the name's ending is checked here, not whether the file can be written. The nights
  // command later takes the format from the same name without testing it, so a name must not get
  // past this check without one.
  if (!plot_format_for(text)) return "not a picture's name (use a name ending .png, .svg or .pdf)";
  line.planner.plot = text;
  return {};
}

// "1600x900": a width and a height within the calendar's limits.
std::string read_plot_size(const std::string& text, CommandLine& line) {
  const std::size_t times = text.find('x');
  // In "1600x900" the x is at index 4, giving "1600" and "900". Both halves test for a missing x:
  // without that, npos + 1 would wrap to 0 and the whole text would be read as the height.
  const std::optional<int> width =
      times == std::string::npos ? std::nullopt : whole_number_from_text(text.substr(0, times));
  const std::optional<int> height =
      times == std::string::npos ? std::nullopt : whole_number_from_text(text.substr(times + 1));
  if (!width || !height || *width < smallest_plot.width || *width > largest_plot.width ||
      *height < smallest_plot.height || *height > largest_plot.height)
    return "not a size (use WIDTHxHEIGHT in pixels, from " + std::to_string(smallest_plot.width) +
           "x" + std::to_string(smallest_plot.height) + " to " +
           std::to_string(largest_plot.width) + "x" + std::to_string(largest_plot.height) + ")";
  line.planner.plot_size = {*width, *height};
  return {};
}

std::string read_at(const std::string& text, CommandLine& line) {
  const DateTimeReading reading = read_date_time(text);
  line.planner.at = reading.time;
  return reading.error;
}

// The readers run in the order of the rows, not in the order typed, so with two bad options the
// error names the one listed first.
constexpr ValueOption dialogue_options[] = {
    {"--today", &OptionTexts::today, read_today},
    {"--display", &OptionTexts::display, read_display},
    {"--save-chart", &OptionTexts::save_chart, read_save_chart},
    {"--ephemeris", &OptionTexts::ephemeris, read_ephemeris},
};
// The options of both planner commands: the site, what counts as dark, the ephemeris.
constexpr ValueOption site_options[] = {
    {"--lat", &OptionTexts::latitude, read_latitude},
    {"--long", &OptionTexts::longitude, read_longitude},
    {"--height", &OptionTexts::height, read_height},
    {"--tz", &OptionTexts::zone, read_zone},
    {"--name", &OptionTexts::name, read_name},
    {"--dark-below", &OptionTexts::dark_below, read_dark_below},
    {"--moon-rule", &OptionTexts::moon_rule, read_moon_rule},
    {"--ephemeris", &OptionTexts::plan_ephemeris, read_plan_ephemeris},
};
constexpr ValueOption nights_options[] = {
    {"--from", &OptionTexts::from, read_from},
    {"--nights", &OptionTexts::nights, read_nights},
    {"--format", &OptionTexts::format, read_format},
    {"--min-dark", &OptionTexts::min_dark, read_min_dark},
    {"--output", &OptionTexts::output, read_output},
    {"--plot", &OptionTexts::plot, read_plot},
    {"--plot-size", &OptionTexts::plot_size, read_plot_size},
};
constexpr ValueOption now_options[] = {{"--at", &OptionTexts::at, read_at}};
// The dialogue's options that mean nothing to a planner command.
constexpr const char* dialogue_only[] = {"--display", "--save-chart", "--summary", "--ephemeris"};

// CLI11 keeps a reference to each string and writes to it during the parse, so texts must outlive
// that parse. TakeLast makes a repeated option count by its last value instead of being an error.
void add_value_options(CLI::App& command, std::span<const ValueOption> options,
                       OptionTexts& texts) {
  for (const ValueOption& option : options)
    command.add_option(option.name, texts.*option.text)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// Without disable_flag_override CLI11 would try to read the value in "--summary=yes"; with it,
// that is an argument mismatch, which parse_command_line reports by naming the argument.
void add_flag(CLI::App& command, const char* names, bool& value) {
  command.add_flag(names, value)->disable_flag_override();
}

// The option and its value as they were typed: "--today=1990-6-14" or "--today 1990-6-14".
std::string as_typed(const std::vector<std::string>& arguments, const std::string& name,
                     const std::string& text) {
  // CLI11 hands over only the value, so the spelling is recovered by looking for the joined form
  // among the arguments; if it is not there, the value must have followed as its own argument.
  const std::string joined = name + "=" + text;
  if (std::find(arguments.begin(), arguments.end(), joined) != arguments.end()) return joined;
  return name + " " + text;
}

// Reads the given options of one command; the first error line, or empty.
std::string read_options(const CLI::App& command, std::span<const ValueOption> options,
                         const OptionTexts& texts, const std::vector<std::string>& arguments,
                         CommandLine& line) {
  for (const ValueOption& option : options) {
    // The count decides, not the text: an option that was not given also has an empty text, and
    // reading it would refuse a good command line or overwrite a default. count throws for a name
    // the command lacks, so each table must have been added to the command it is read from.
    if (command.count(option.name) == 0) continue;
    const std::string& text = texts.*option.text;
    const std::string reason = option.read(text, line);
    if (!reason.empty()) return as_typed(arguments, option.name, text) + ": " + reason;
  }
  return {};
}

// The argument CLI11 found a value missing from or a flag given a value: "--today" last or
// "--today=", "--summary=yes".
std::string mismatched_argument(std::span<const CLI::App* const> commands,
                                const std::vector<std::string>& arguments) {
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    const std::size_t equals = argument.find('=');
    for (const CLI::App* command : commands) {
      // With no "=" equals is npos, and substr then gives the whole argument. A planner command
      // whose word was not typed has no options, so nothing is found in it.
      const CLI::Option* option = command->get_option_no_throw(argument.substr(0, equals));
      if (option == nullptr) continue;
      const bool is_flag = option->get_expected_min() == 0;
      if (is_flag && equals != std::string::npos) return "bad argument " + argument;
      // "--today=" has its "=" at index 7 and a size of 8, so nothing follows it. With no "=" the
      // sum wraps to 0, which matches no option's length, and the second test finds an option that
      // ends the line.
      if (!is_flag && (equals + 1 == argument.size() || at + 1 == arguments.size()))
        return "no value after " + argument;
    }
  }
  return "bad command line";
}

// Builds a fresh line, so nothing read before the error reaches the caller. The command given only
// chooses which help is named; the returned line's own command stays the dialogue, so callers must
// look at error first.
CommandLine bad_command_line(std::string error, Command command = Command::dialogue) {
  CommandLine line;
  const std::string help = command == Command::dialogue ? "kestavo --help"
                           : command == Command::nights ? "kestavo nights --help"
                                                        : "kestavo now --help";
  line.error = std::move(error) + " (see " + help + ")";
  return line;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  OptionTexts texts;
  CLI::App app("kestavo", "kestavo");
  // Called with no name, this removes CLI11's built-in help flag, which would end the parse with
  // an exception. Help becomes a plain flag here and the caller prints the text.
  app.set_help_flag();
  // Unknown arguments are collected instead of thrown, so the message can name the first one. This
  // must come before add_subcommand, because a subcommand copies the setting from its parent when
  // it is created.
  app.allow_extras();
  add_flag(app, "-h,--help", line.help);
  add_flag(app, "--version", line.version);
  add_flag(app, "--summary", line.summary);
  add_value_options(app, dialogue_options, texts);
  // One text for each row of the answer table, at the same index. They are bound by reference like
  // the other texts, so the array must live through the parse.
  std::array<std::string, answer_options.size()> answer_texts;
  for (std::size_t i = 0; i < answer_options.size(); ++i)
    app.add_option(std::string(answer_options[i].name), answer_texts[i])
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Both words are registered on every run, even when their options are left out below, because
  // parsed() is asked of both after the parse. The app owns the two commands.
  CLI::App* nights = app.add_subcommand(nights_command);
  CLI::App* now = app.add_subcommand(now_command);
  // A command's own options only when its word is among the arguments (as the command or as
  // any value): without one they could match nothing, and a classic run's start-up spent a
  // third of its instructions building them.
  for (CLI::App* planner : {nights, now}) {
    planner->set_help_flag();
    if (std::find(arguments.begin(), arguments.end(), planner->get_name()) == arguments.end())
      continue;
    add_flag(*planner, "-h,--help", line.help);
    add_value_options(*planner, site_options, texts);
    if (planner == nights) {
      add_value_options(*nights, nights_options, texts);
      add_flag(*nights, "--show", line.planner.show);
    } else {
      add_value_options(*now, now_options, texts);
    }
  }
  // None means the dialogue.
  app.require_subcommand(0, 1);

  try {
    // CLI11 takes a vector of arguments back to front, popping the next one off the end, hence the
    // reverse iterators.
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& error) {
    const CLI::App* commands[] = {&app, nights, now};
    // A mismatch is looked up again in the arguments to name the culprit; other parse errors keep
    // CLI11's own text.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
      return bad_command_line(mismatched_argument(commands, arguments));
    return bad_command_line(std::string("bad command line: ") + error.what());
  }
  line.command = nights->parsed() ? Command::nights
                 : now->parsed()  ? Command::now
                                  : Command::dialogue;
  // true includes what the subcommands left over, so a stray word after "nights" is found as well.
  const std::vector<std::string> extras = app.remaining(true);
  if (!extras.empty()) return bad_command_line("unknown argument " + extras.front(), line.command);
  // These counts cover only what was typed before the command's word: "--display none nights" is
  // refused here, while "nights --display none" has already failed as unknown. --today is not on
  // the list because the nights command takes its first night from it.
  if (line.command != Command::dialogue) {
    for (const char* name : dialogue_only)
      if (app.count(name) > 0)
        return bad_command_line(std::string(name) + " belongs to the dialogue, not to " +
                                    (line.command == Command::nights ? nights_command : now_command),
                                line.command);
  }
  // Only options that were typed become answers, and their text goes on as it stands; it is not
  // checked here.
  for (std::size_t i = 0; i < answer_options.size(); ++i)
    if (app.count(std::string(answer_options[i].name)) > 0)
      line.answers.push_back({answer_options[i].question, answer_texts[i]});
  // Read for the planner commands too, for the sake of --today; the other options of this table
  // were refused above for them.
  std::string error = read_options(app, dialogue_options, texts, arguments, line);
  // For the dialogue this points at the now command, but it is used only under the test for a
  // planner command.
  const CLI::App* planner = line.command == Command::nights ? nights : now;
  if (error.empty() && line.command != Command::dialogue) {
    error = read_options(*planner, site_options, texts, arguments, line);
    if (error.empty())
      error = read_options(*planner, line.command == Command::nights
                                         ? std::span<const ValueOption>(nights_options)
                                         : std::span<const ValueOption>(now_options),
                           texts, arguments, line);
  }
  if (!error.empty()) return bad_command_line(std::move(error), line.command);
  return line;
}

std::string save_chart_folder_error(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  // A bare "chart.png" has no parent path, so the current folder is tested; "/tmp/chart.png" gives
  // "/tmp".
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string cannot = "cannot save the chart as " + path + ": ";
  std::error_code error;
  // The overload with an error code does not throw; a folder that is missing or cannot be looked
  // up comes back as a status that exists() answers with false.
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return cannot + "the folder " + folder.string() + " does not exist";
  if (!fs::is_directory(status)) return cannot + folder.string() + " is not a folder";
  // Creating a file in a folder takes both write and search permission on it.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return cannot + "the folder " + folder.string() + " cannot be written";
  // The file need not exist yet: a missing one is neither a folder nor a pipe and passes the tests
  // below.
  const fs::file_status file_status = fs::status(file, error);
  if (fs::is_directory(file_status)) return cannot + "it is a folder";
  // Opening a FIFO for writing can wait until something reads it, and a socket cannot be opened as
  // a file.
  if (fs::is_fifo(file_status) || fs::is_socket(file_status))
    return cannot + "it is a pipe, not a file";
  return {};
}
