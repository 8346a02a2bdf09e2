#pragma once
// The program's one screen: text mode for the console, CGA or EGA for the chart.
#include "gfx/surface.h"

GraphicsSurface& screen();
