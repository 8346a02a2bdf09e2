/*
 * Rates a night by how much of its dark the moon rule accepts. plan_night() takes the whole dark
 * as good when the moon is faint enough and the moonless part otherwise, then compares that total
 * with the rule's minimum and with the whole dark. The other functions search crossings, give
 * fixed words for states and pass the rule's dark level on.
 */
#include "planner/night_plan.h"

#include <cmath>

namespace {

constexpr double percent = 100;

}  // namespace

NightPlan plan_night(const WholeNight& night, const PlanRule& rule) {
  NightPlan plan;
  // The rule is tested on this rounded figure: 24.96 becomes 25, which is not below a limit of 25.
  plan.lit_percent = std::round(night.moon_light.illuminated_fraction * percent * 10) / 10;
  plan.good = faint_enough(rule.moon_rule, plan.lit_percent) ? night.dark : night.moonless;
  // The plan still has its default rating of no darkness here, and leaving now keeps the index
  // count - 1 from being -1.
  if (night.dark.count == 0) return plan;
  plan.dark_window = Interval{night.dark.interval[0].start,
                              night.dark.interval[night.dark.count - 1].end};
  // The test for zero matters when the minimum is itself zero, since a night with no good dark
  // would otherwise pass as usable.
  if (plan.good.total < rule.min_dark || plan.good.total == std::chrono::milliseconds{0})
    plan.rating = NightRating::moonlit;
  else if (plan.good.total == night.dark.total)
    plan.rating = NightRating::best;
  else
    plan.rating = NightRating::usable;
  return plan;
}

bool faint_enough(const MoonRule& rule, double lit_percent) {
  // A rule that wants the moon down overrides the limit, however thin the moon.
  return !rule.moon_down && lit_percent < rule.below_percent;
}

const char* rating_word(NightRating rating) {
  switch (rating) {
    case NightRating::best: return "best";
    case NightRating::usable: return "usable";
    case NightRating::moonlit: return "moonlit";
    // Leaving the switch instead of returning gives the function a result for a value outside the
    // list as well.
    case NightRating::no_darkness: break;
  }
  return "no darkness";
}

std::optional<UtcTime> first_crossing(const LevelEvents& events, bool rising) {
  for (int i = 0; i < events.count; ++i)
    if (events.crossings[i].rising == rising) return events.crossings[i].time;
  return std::nullopt;
}

const char* path_word(LevelPath path) {
  switch (path) {
    case LevelPath::sets_and_rises: return "sets_and_rises";
    case LevelPath::only_sets: return "only_sets";
    case LevelPath::only_rises: return "only_rises";
    case LevelPath::stays_above: return "above_all_night";
    case LevelPath::stays_below: break;
  }
  return "below_all_night";
}

NightOptions night_options(const PlanRule& rule) {
  NightOptions options;
  options.dark_level = rule.dark_below;
  return options;
}
