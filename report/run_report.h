#pragma once
// A report run: the site, the file name and the number of nights asked for, then the nights
// one after the other on the console and in the report file.
#include "app/program_state.h"

// Shows the site, asks for the report file's name and the number of nights, reports every
// night and closes the file; on return chart_follows_report is 1.
void run_report(ProgramState& state);
// One night: the site's numbers, the night's date (asked for on the first night), the sun's
// and the moon's sections, the night's record; then date_is_set is 1.
void report_night(ProgramState& state);
