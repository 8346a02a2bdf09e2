/*
 * Rates each night by the request's rule, passes the marks for the best ones to calendar_plot with
 * a heading, and separately picks the size to draw at.
 */
#include "planner/nights_calendar.h"

#include <memory>

#include "planner/calendar_rows.h"
#include "planner/night_plan.h"

CalendarPlot nights_calendar(const NightsRequest& request, std::span<const WholeNight> nights,
                             std::string_view version) {
  // A plain array, because std::vector<bool> packs its bits and could not be passed on as a span
  // of bool.
  const std::unique_ptr<bool[]> best(new bool[nights.size()]);
  for (std::size_t i = 0; i < nights.size(); ++i)
    best[i] = plan_night(nights[i], request.rule).rating == NightRating::best;
  const CalendarHeading heading{request.site.name, request.site.place.latitude,
                                request.site.place.longitude, "precise ephemeris",
                                "kestavo " + std::string(version)};
  return calendar_plot(nights, {best.get(), nights.size()}, request.site.zone, heading);
}

PlotSize calendar_size(const NightsRequest& request, std::size_t nights) {
  if (request.plot_size.width > 0) return request.plot_size;
  return default_plot_size(static_cast<int>(nights));
}
