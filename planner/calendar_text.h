#pragma once
// The darkness calendar as coloured text, for a terminal that shows no images: one line a
// night, a character a slot of the clock, its background the sky's shade and a yellow upper
// half-block where the moon is up, then the moon's lit percentage, the moonless dark hours
// and a star on the best nights. Colours are the terminal's 256-colour palette (SGR 38;5 and
// 48;5), which xterm, tmux, screen and the Linux console's successors all show.
#include <string>

#include "gfx/calendar_plot.h"

// The calendar in at most `columns` columns (at least 40), every line ending in "\n" with the
// colours reset.
std::string calendar_text(const CalendarPlot& plot, int columns);
