#pragma once
// Every value the program keeps between its steps; cleared at the start of every pass.
#include <string>

#include "gfx/surface.h"
#include "site/site_record.h"

struct ProgramState {
  ScreenMode display_kind = ScreenMode::cga;  // the chart's graphics mode: cga or ega
  std::string answer;                         // the last answer to a menu question
  SiteRecord site;
  std::string report_file_name;
  float number_of_nights = 0;         // not rounded
  bool chart_follows_report = false;  // true after a report's last night
};
