#pragma once
// The darkness calendar of a run of nights as the planner was asked for it: the nights rated
// by the request's rule (the best ones starred, as the table rates them), titled with the
// site, its zone and the program.
#include <span>
#include <string_view>

#include "gfx/calendar_plot.h"
#include "night/night_sky.h"
#include "planner/plan_request.h"

CalendarPlot nights_calendar(const NightsRequest& request, std::span<const WholeNight> nights,
                             std::string_view version);

// The size a calendar of the request's nights is drawn at: the request's, else the default.
PlotSize calendar_size(const NightsRequest& request, std::size_t nights);
