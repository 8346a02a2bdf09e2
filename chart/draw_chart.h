#pragma once
// The chart on the graphics screen: every night of the open report file, the label, the wait
// for Enter and the return to text mode.
#include <span>
#include <string>

#include "chart/chart_layout.h"
#include "chart/glyph_font.h"
#include "record/night_values.h"
#include "console/console.h"
#include "gfx/surface.h"

// The columns of the nights first_night, first_night + 1, ... from their values: each night's
// line, then its marks.
void draw_nights(GraphicsSurface& surface, const ChartLayout& layout, const GlyphFont& font,
                 std::span<const NightValues> nights, long first_night);
// From the top left point, the night columns j = 1, 2, ... up to the layout's night count,
// taken once, read from the open report file in batches as they are drawn (a failed read ends
// them after that night's line); the console's screen is shown after every batch.
void draw_file_nights(Console& console, const ChartLayout& layout, const GlyphFont& font);
// The graph label centred on row 24 of the screen; "Illegal function call" when it has more
// than 78 characters.
void write_graph_label(Console& console, const std::string& label);
// Draws the chart on the console's screen, already in its graphics mode and cleared: the
// nights of the open report file, the label, a wait for a reply line, and text mode again.
void draw_chart(Console& console, const ChartLayout& layout, const GlyphFont& font);
