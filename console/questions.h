#pragma once
// Every question the program asks, as data: its id, its prompt, the items its reply holds and
// how it is asked. An answer can be given in advance for any of them (GivenAnswers, carried by
// the Console); ask() then takes it exactly as a typed reply.
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ItemKind { text, number };

struct AskOptions {
  bool no_question_mark = false;  // no "? " after the prompt
  bool no_new_line = false;       // the cursor stays on the reply's line after Enter
};

// The questions, in the order a first run meets them.
enum class QuestionId {
  display_kind,      // "CGA or EGA  (C or E)   "
  case_menu,         // " F for file , or CR for new case"
  site_name,         // "Name of observing site "
  site_latitude,     // "Lat of observing site  ", degrees, -90 to 90
  site_longitude,    // "Long (W = -)           ", degrees, -180 to 180
  site_time_zone,    // "Time Zone  EST = -5    ", hours, -14 to 14
  report_file_name,  // "New name for Output file "
  number_of_nights,  // "Number of days "
  use_default_date,  // "Use default Date (Y/n)"
  start_date,        // "": year, month, day
  chart_file_name,   // "Filename to Graph = "
  chart_nights,      // "Number of days (leave blank for all) "
  chart_label,       // "Enter Graph Label "
  chart_wait,        // "": Enter under the chart, no "? ", no new line
};

struct Question {
  QuestionId id;
  std::string_view prompt;          // written as it stands, blanks included
  std::span<const ItemKind> items;  // what the reply holds, in order
  AskOptions options;
};

// The question of an id, from the one table of questions.
const Question& question(QuestionId id);

// An answer given in advance (from the command line): the reply line to take, as typed.
struct GivenAnswer {
  QuestionId id;
  std::string reply;
};
// Each answers its question the first time it is asked; a question with none is asked at the
// keyboard. Of two answers to one question the first is taken first.
using GivenAnswers = std::vector<GivenAnswer>;
