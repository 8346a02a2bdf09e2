#pragma once
// The chart on the graphics screen: every night of the open report file, the label, the wait
// for Enter and the return to text mode.
#include "app/program_state.h"
#include "chart/chart_layout.h"
#include "chart/glyph_font.h"
#include "gfx/surface.h"

// From the top left point, the night columns j = 1, 2, ... up to the night count, taken once;
// a failed record read ends them after that night's line. Shows the surface after each night.
void draw_nights(GraphicsSurface& surface, ChartLayout& layout, const GlyphFont& font);
// The graph label centred on row 24 of the screen; "Illegal function call" when it has more
// than 78 characters.
void write_graph_label(const std::string& label);
// Draws the chart on the screen, already in its graphics mode and cleared, labels it, waits for
// a reply line (kept as the state's answer) and puts the screen back into text mode.
void draw_chart(ProgramState& state, ChartLayout& layout, const GlyphFont& font);
