#pragma once
// The pieces of a console transcript of the program's start-up questions and site questions,
// for the spine's end-to-end tests.
#include <string>

#include "tests/support/run_program.h"

inline const std::string display_question = "CGA or EGA  (C or E)   ";
inline const std::string case_question = " F for file , or CR for new case";
inline const std::string site_questions[] = {"Name of observing site ", "Lat of observing site  ",
                                             "Long (W = -)           ", "Time Zone  EST = -5    "};

// The cleared screen, the title and the banner of every pass.
inline std::string banner() { return read_fixture("e2e/spine_menu/banner.txt"); }

// A question as the console shows it with its echoed reply.
inline std::string asked(const std::string& prompt, const std::string& reply) {
  return prompt + "? " + reply + "\n";
}

// A question left without a reply when the input ended: the line is ended.
inline std::string left_open(const std::string& prompt) { return prompt + "? \n"; }

inline const std::string redo_from_start = "\nRedo from start\n";

// Text as the 80-column screen shows it: a line end after every 80th character of a line.
inline std::string on_screen(const std::string& line) {
  std::string shown;
  for (std::size_t at = 0; at < line.size(); at += 80) shown += line.substr(at, 80) + "\n";
  return shown;
}
