#pragma once
// A report run: the site, the file name and the number of nights asked for, then the nights
// one after the other on the console and in the report file.
#include <optional>
#include <string>

#include "console/console.h"
#include "night/night.h"
#include "night/night_from.h"
#include "night/night_site.h"
#include "platform/clock.h"
#include "report/date_dialogue.h"

// The site as the report takes it: the name it shows and the numbers of its nights.
struct ReportSite {
  std::string name;
  NightSite numbers;
};

// What a finished run leaves for the chart that follows it.
struct ReportRun {
  std::string report_file_name;  // the file written, as the user named it or the default
  float number_of_nights = 0;    // as asked for, not rounded; 0 or no number gives 2
};

// What the user asked for on the command line about the report.
struct ReportOptions {
  bool summary = false;                   // the dark-hours table after the last night
  Ephemeris ephemeris = Ephemeris::model;  // where the nights' values come from
  std::optional<ClockDate> today;          // the date taken as the computer's date (--today);
                                           // none: the clock's local date
};

// Shows the site, asks for the report file's name and the number of nights, reports every
// night and closes the file; then, when asked, prints the dark-hours table of the nights.
ReportRun run_report(Console& console, const ReportSite& site, const ReportOptions& options = {});

// One night: the night's date (asked for on the first night), the sun's lines, the moon's
// lines, the night's record. Returns the night as printed and written. The model's moon is
// computed after the sun's lines are printed, as a failure of it shows them first.
Night report_night(Console& console, const NightSite& site, RunDate& run_date,
                   Ephemeris ephemeris = Ephemeris::model);
