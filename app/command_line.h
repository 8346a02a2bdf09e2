#pragma once
// The command line:
//   kestavo [--today=YYYY-MM-DD] [--display=auto|window|terminal|none]
//           [--save-chart=FILE.png] [--summary] [--ephemeris=model|precise] [-h|--help] [--version]
//   kestavo nights [site options] [--from DATE] [--nights N] [--format table|csv|json|ics]
//                  [--min-dark HOURS] [--output FILE] [--plot FILE] [--plot-size WxH] [--show]
//   kestavo now [site options] [--at TIME]
// with the site options [--lat DEG] [--long DEG] [--height M] [--tz ZONE] [--name NAME]
// [--dark-below DEG] [--moon-rule down|below:PERCENT] [--ephemeris precise].
// Parsed with CLI11; a value follows its option after "=" or as the next argument.
#include <optional>
#include <string>
#include <vector>

#include "console/date_text.h"
#include "console/questions.h"
#include "gfx/calendar_drawing.h"
#include "console/display.h"
#include "night/night_from.h"
#include "planner/plan_request.h"

struct TodayDate {
  int year = 0;   // 1 to 9999
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the length of the month
};

enum class Command {
  dialogue,  // no subcommand: the classic dialogue
  nights,    // the whole nights of a run, no questions asked
  now,       // the sky at one instant; the exit status says whether it is dark
};

// The planner's options as given; what is not given stays empty and comes from the site file
// or a default.
struct PlannerLine {
  std::optional<double> latitude;   // degrees, north positive
  std::optional<double> longitude;  // degrees, east positive
  std::optional<double> height;     // metres
  std::optional<Zone> zone;
  std::optional<std::string> name;
  std::optional<std::chrono::year_month_day> from;  // the first night; none: today
  int nights = 1;
  PlanFormat format = PlanFormat::table;
  PlanRule rule;
  std::string output;              // the file written; empty: standard output
  std::string plot;                // the darkness calendar's file (.png, .svg, .pdf); empty: none
  PlotSize plot_size;              // its size, pixels; 0 by 0: the default for the nights
  bool show = false;               // the darkness calendar drawn in the terminal
  std::optional<ClockReading> at;  // the instant of `now`; none: the clock's
};

struct CommandLine {
  Command command = Command::dialogue;
  std::optional<TodayDate> today;  // the date taken as the computer's date
  DisplaySettings display;
  bool summary = false;  // the dark-hours table after each report's last night
  Ephemeris ephemeris = Ephemeris::model;  // where the report's nights come from
  PlannerLine planner;
  GivenAnswers answers;  // the replies of the answer table's options
  bool help = false;
  bool version = false;
  std::string error;  // one line for standard error when the command line is bad; empty if good
};

// Reads the arguments after the program's name; the last of a repeated option counts.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

// Why the chart cannot be saved at path: its folder does not exist, is no folder or cannot be
// written, or the path names a folder or a pipe (FIFO, socket); one line for standard error,
// empty when it can be.
std::string save_chart_folder_error(const std::string& path);

// The text of --help for the command, each line at most 80 columns.
std::string usage_text(Command command = Command::dialogue);
