#pragma once
// The sky at one instant, judged: day, one of the three twilights, or dark with the moon up or
// down; and whether it is dark by the moon rule.
#include <string>

#include "night/night_sky.h"
#include "planner/plan_request.h"

enum class SkyState {
  day,                    // the sun's centre above the sunset level (-0.833 degrees)
  civil_twilight,         // from there down to -6 degrees
  nautical_twilight,      // -6 to -12 degrees
  astronomical_twilight,  // -12 degrees down to the dark level
  dark_moon_up,           // the sun below the dark level, the moon's upper limb above its level
  dark_moonless,          // the sun below the dark level, the moon below its level
};

struct SkyReport {
  SkyNow sky;
  SkyState state = SkyState::day;
  bool dark_by_rule = false;  // dark, and the moon down or, by the rule, faint enough
};

SkyReport judge_sky(const SkyNow& sky, const PlanRule& rule);

// One line: "London 2026-12-01 22:30:00 GMT: dark, moon up (78% lit); sun -45.2 deg, moon
// 20.1 deg" (the moon's light only when it is up in the dark).
std::string sky_line(const PlanSite& site, const SkyReport& report);

// "day", "civil twilight", "nautical twilight", "astronomical twilight", "dark, moon up",
// "dark and moonless".
const char* sky_state_words(SkyState state);
