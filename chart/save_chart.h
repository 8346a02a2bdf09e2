#pragma once
// --save-chart: the chart as it stands when its wait begins, saved as a PNG file.
#include "console/display.h"
#include "gfx/surface.h"

// Writes the surface in its mode's palette to the file the display settings name, if any, with
// the pixel aspect of the 4:3 screen; fails with the system's message for the file ("Path not
// found", ...).
void save_chart_if_asked(const DisplaySettings& settings, const GraphicsSurface& surface);
