#pragma once
// The chart of a report file: after a report run, of the file just written; from the case menu,
// of a file, a number of nights and a label the user chooses.
#include "app/program_state.h"

// Sets the chart up (questions on the case-menu path, the file opened on channel 1, the scale,
// the graphics mode), draws it and waits; returns with the screen in text mode. The file stays
// open until the next pass closes every channel. Failures of the file, of the scale ("Division
// by zero") and of the drawing end the program; a short file only ends the nights.
void run_chart(ProgramState& state);
