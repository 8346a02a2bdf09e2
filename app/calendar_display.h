#pragma once
// The darkness calendar shown in the terminal on standard output: drawn at the terminal's own
// pixel size (its cells less the last row, within the largest sixel image it takes) as a sixel
// or kitty image where the terminal shows them, else as coloured text one line a night, as it
// is on a pipe (80 columns).
#include "gfx/calendar_plot.h"

void show_calendar(const CalendarPlot& plot);
