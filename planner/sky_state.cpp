/*
 * Turns the sun's and moon's positions at one instant into a verdict and a printable line.
 * judge_sky makes the report from the sky and the rule, and sky_line only words it. The state and
 * dark_by_rule are separate answers: a sky with the moon up can still be dark by the rule.
 */
#include "planner/sky_state.h"

#include <cmath>
#include <cstdio>

#include "planner/local_text.h"
#include "planner/night_plan.h"

namespace {

constexpr double percent = 100;

SkyState sun_state(double sun_altitude, double dark_below, bool moon_up) {
  // The dark level is tested before the twilights, so it wins wherever the rule puts it: with
  // dark_below at -6, a sun at -8 degrees is dark, not in nautical twilight. The tests after it
  // run from the highest level down.
  if (sun_altitude < dark_below) return moon_up ? SkyState::dark_moon_up : SkyState::dark_moonless;
  if (sun_altitude >= sunset_level) return SkyState::day;
  if (sun_altitude >= civil_level) return SkyState::civil_twilight;
  if (sun_altitude >= nautical_level) return SkyState::nautical_twilight;
  return SkyState::astronomical_twilight;
}

}  // namespace

SkyReport judge_sky(const SkyNow& sky, const PlanRule& rule) {
  SkyReport report;
  report.sky = sky;
  const bool moon_up = sky.moon_altitude >= moon_limb_level;
  report.state = sun_state(sky.sun_altitude, rule.dark_below, moon_up);
  const double lit = sky.moon_light.illuminated_fraction * percent;
  // The moon's light matters only while it is up.
  const bool moon_allowed = !moon_up || faint_enough(rule.moon_rule, lit);
  report.dark_by_rule = sky.sun_altitude < rule.dark_below && moon_allowed;
  return report;
}

const char* sky_state_words(SkyState state) {
  switch (state) {
    case SkyState::day: return "day";
    case SkyState::civil_twilight: return "civil twilight";
    case SkyState::nautical_twilight: return "nautical twilight";
    case SkyState::astronomical_twilight: return "astronomical twilight";
    case SkyState::dark_moon_up: return "dark, moon up";
    case SkyState::dark_moonless: break;
  }
  return "dark and moonless";
}

std::string sky_line(const PlanSite& site, const SkyReport& report) {
  const std::string stamp = iso_local_text(site.zone, report.sky.time);
  char moon[32] = "";
  if (report.state == SkyState::dark_moon_up)
    std::snprintf(moon, sizeof moon, " (%.0f%% lit)",
                  std::round(report.sky.moon_light.illuminated_fraction * percent));
  char altitudes[64];
  std::snprintf(altitudes, sizeof altitudes, "; sun %.1f deg, moon %.1f deg",
                report.sky.sun_altitude, report.sky.moon_altitude);
  // Cuts the ISO text at fixed places: ten characters of date, then eight of time after the
  // separator, which leaves out the offset.
  return site.name + " " + stamp.substr(0, 10) + " " + stamp.substr(11, 8) + " " +
         local_time(site.zone, report.sky.time).abbreviation + ": " +
         sky_state_words(report.state) + moon + altitudes + "\n";
}
