#pragma once
// A night judged for observing: the dark that the moon leaves good enough by the rule, the
// whole dark window, the moon's light, and a rating.
#include <optional>

#include "night/night_sky.h"
#include "planner/plan_request.h"

enum class NightRating {
  best,         // the rule holds through the whole dark, at least min_dark long
  usable,       // the rule holds for at least min_dark of the dark, not all of it
  moonlit,      // some dark, but less than min_dark of it meets the rule
  no_darkness,  // the sun never gets below the dark level
};

struct NightPlan {
  Intervals good;                      // the dark intervals that meet the moon rule
  std::optional<Interval> dark_window; // from the first dark instant to the last; none
                                       // when the night has no dark
  double lit_percent = 0;              // the moon's lit part at the dark's middle, [0, 100],
                                       // to a tenth
  NightRating rating = NightRating::no_darkness;
};

NightPlan plan_night(const WholeNight& night, const PlanRule& rule);

// Whether the rule lets a moon this lit (percent) be up in the dark.
bool faint_enough(const MoonRule& rule, double lit_percent);

// "best", "usable", "moonlit", "no darkness".
const char* rating_word(NightRating rating);

// The first crossing of a level in the given direction (a moonrise: rising), if any.
std::optional<UtcTime> first_crossing(const LevelEvents& events, bool rising);

// The level's path through the window as a state word: "sets_and_rises", "only_sets",
// "only_rises", "above_all_night", "below_all_night".
const char* path_word(LevelPath path);

// The options of the whole-night computation for the rule.
NightOptions night_options(const PlanRule& rule);
