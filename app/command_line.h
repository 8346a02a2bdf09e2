#pragma once
// The command line: kestavo [--today=YYYY-MM-DD] [--display=auto|window|terminal|none]
//                           [--save-chart=FILE.png] [--summary] [--ephemeris=model|precise]
//                           [-h|--help] [--version]
// GNU style: a value follows its option after "=" or as the next argument.
#include <optional>
#include <string>
#include <vector>

#include "console/questions.h"
#include "gfx/display.h"
#include "night/night_from.h"

struct TodayDate {
  int year = 0;   // 1 to 9999
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the length of the month
};

struct CommandLine {
  std::optional<TodayDate> today;  // the date taken as the computer's date
  DisplaySettings display;
  bool summary = false;  // the dark-hours table after each report's last night
  Ephemeris ephemeris = Ephemeris::model;  // where the report's nights come from
  GivenAnswers answers;  // the replies of the answer table's options, in the order given
  bool help = false;
  bool version = false;
  std::string error;  // one line for standard error when the command line is bad; empty if good
};

// Reads the arguments after the program's name; the last of a repeated option counts.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

// Why the chart cannot be saved at path: its folder does not exist, is no folder or cannot be
// written, or the path names a folder; one line for standard error, empty when it can be.
std::string save_chart_folder_error(const std::string& path);

// The text of --help.
std::string usage_text();
