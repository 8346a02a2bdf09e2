#pragma once
// The program's loop: the banner, the display-kind question, the case menu, and back again.
#include "console/questions.h"
#include "console/display.h"
#include "report/run_report.h"

// Runs passes of the loop until standard input ends (status 0), a failure ends the program
// (status 1), the keyboard interrupts it (status 130) or SIGTERM or SIGHUP ends it (status 128
// + the signal); returns that exit status. Every report of the run follows the options; the
// answers given in advance go to the console, each answering its question the first time; the
// console's display follows the display settings.
int run(const ReportOptions& report_options, const DisplaySettings& display,
        GivenAnswers answers = {});
