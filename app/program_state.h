#pragma once
// Every value the program keeps between its steps; cleared at the start of every pass.
#include <string>

#include "astro/calendar_date.h"
#include "site/site_record.h"

enum class DisplayKind { cga = 0, ega = 1 };

struct ProgramState {
  DisplayKind display_kind = DisplayKind::cga;
  std::string answer;               // the last answer to a menu question
  SiteRecord site;
  std::string report_file_name;
  float number_of_nights = 0;       // not rounded
  float chart_follows_report = 0;   // 1 after a report's last night
  float date_is_set = 0;            // 1 once a night of the current run has been produced
  CalendarDate current_date;
};
