#pragma once
// The chart of a report file: after a report run, of the file just written; from the case menu,
// of a file, a number of nights and a label the user chooses.
#include <string>

#include "console/console.h"
#include "gfx/surface.h"

struct ChartRequest {
  ScreenMode mode = ScreenMode::cga;  // the graphics mode of the chart: cga or ega
  bool follows_report = false;        // true: the report's file, with no questions and no label
  std::string report_file_name;       // the file to chart when it follows a report
  float number_of_nights = 0;         // the nights to chart; 0: asked for, or the whole file
};

// What the chart settled on: the file it charted and its night count, not rounded.
struct ChartRun {
  std::string report_file_name;
  float number_of_nights = 0;
};

// Sets the chart up (questions on the case-menu path, the file opened on channel 1, the scale,
// the graphics mode), draws it and waits; returns with the screen in text mode. The file stays
// open until the next pass closes every channel. Failures of the file, of the scale ("Division
// by zero") and of the drawing end the program; a short file only ends the nights.
ChartRun run_chart(Console& console, const ChartRequest& request);
