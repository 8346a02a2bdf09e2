#pragma once
// The darkness calendar shown in the terminal on standard output: as an image where the
// terminal shows sixel or kitty images, else as coloured text one line a night.
#include "gfx/calendar_plot.h"

void show_calendar(const CalendarPlot& plot);
