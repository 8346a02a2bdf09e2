#pragma once
// One night's column of the chart: its line, and the marks taken from its record.
#include "chart/chart_layout.h"
#include "chart/glyph_font.h"
#include "record/night_values.h"
#include "gfx/surface.h"

// The night's line from 1 pixel down to the chart's bottom, then the graphics cursor 10 pixels
// below its foot, where the day number stands.
void draw_night_line(GraphicsSurface& surface, const ChartLayout& layout, long night);
// The marks of the night from its values: day number, hour ticks, hour marks (first and last
// night only), sunset and sunrise, twilight lines and the moon bar. Drawn from the graphics
// cursor that draw_night_line() left. Fails with "Overflow" for a position beyond the 16-bit
// pixel range.
void draw_night_marks(GraphicsSurface& surface, const ChartLayout& layout, const GlyphFont& font,
                      long night, const NightValues& values);
