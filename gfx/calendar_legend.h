#pragma once
// The darkness calendar's colours and its legend. The sky's five shades are a sequential blue
// scale (ColorBrewer "Blues"), told apart by lightness alone, so they read for every kind of
// colour vision and in grey print; the moon is a warm yellow over them.
#include "gfx/calendar_pen.h"
#include "gfx/calendar_plot.h"

constexpr PenColour page{1, 1, 1};
constexpr PenColour ink{0.12, 0.12, 0.14};
constexpr PenColour faint_ink{0.35, 0.35, 0.40};
constexpr PenColour note_background{0.15, 0.15, 0.18};  // behind a row's note
constexpr PenColour outside_window{0.85, 0.85, 0.85};   // the axis beyond the night's window
constexpr PenColour moon_colour{1, 0.84, 0.30};
constexpr PenColour best_colour{0.90, 0.45, 0.05};
constexpr PenColour midnight_line{0.95, 0.95, 0.95};
constexpr PenColour hour_line{0.55, 0.60, 0.70};
constexpr PenColour month_line{0.20, 0.20, 0.20};
constexpr PenColour clock_change_colour{0.85, 0.15, 0.55};

// The sky's colour for a shade: day (#f7fbff), civil (#c6dbef), nautical (#6baed6),
// astronomical twilight (#2171b5), night (#08306b).
PenColour shade_colour(SkyShade shade);
// The moon overlay's opacity for the moon's light (illuminated fraction [0, 1]): from 0.15 for
// a new moon to 0.75 for a full one.
double moon_overlay_opacity(double illumination);
// The legend in lines of swatches and words, from y top across the width.
void draw_legend(Pen& pen, double font, double top, double width);
