/*
 * Sends a run of nights to the writer of the requested format, and builds the short texts for a
 * place and a moon rule that the writers share.
 */
#include "planner/nights_formats.h"

#include <cmath>
#include <cstdio>

std::string nights_text(const NightsRequest& request, std::span<const WholeNight> nights,
                        const OutputStamp& stamp) {
  switch (request.format) {
    case PlanFormat::csv: return nights_csv(request, nights);
    case PlanFormat::json: return nights_json(request, nights, stamp);
    case PlanFormat::ics: return nights_ics(request, nights, stamp);
    case PlanFormat::html: return nights_html(request, nights, stamp);
    // The table leaves the switch, so the function returns a text whatever the value.
    case PlanFormat::table: break;
  }
  return nights_table(request, nights);
}

std::string place_text(const SkySite& place) {
  char text[48];
  // The letter carries the sign, so the number is printed without it: -0.12 degrees of longitude
  // becomes 0.1200W.
  std::snprintf(text, sizeof text, "%.4f%c %.4f%c", std::fabs(place.latitude),
                place.latitude < 0 ? 'S' : 'N', std::fabs(place.longitude),
                place.longitude < 0 ? 'W' : 'E');
  return text;
}

std::string moon_rule_text(const MoonRule& rule) {
  if (rule.moon_down) return "down";
  char text[32];
  std::snprintf(text, sizeof text, "below:%g", rule.below_percent);
  return text;
}
