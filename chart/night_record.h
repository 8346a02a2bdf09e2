#pragma once
// Reading the report file back, one night's line at a time, from channel 1.
#include "chart/chart_layout.h"

// Reads the next line of the open report file, less its leading and trailing blanks, into the
// layout's record text. False when the read fails for any reason, the end of the file included;
// the record text is then left as it was.
bool read_night_record(ChartLayout& layout);
