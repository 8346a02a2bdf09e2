// The nights as one JSON document (nlohmann-json).
#include <nlohmann/json.hpp>

#include "planner/local_text.h"
#include "planner/night_plan.h"
#include "planner/nights_formats.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int json_indent = 2;

// Both branches are spelled as json because a conditional needs one common type. A missing instant
// becomes null, so the key is still present.
json instant(const Zone& zone, const std::optional<UtcTime>& time) {
  return time ? json(iso_local_text(zone, *time)) : json(nullptr);
}

// Rounds to the nearest minute as the CSV does, ties to even, so both formats give the same figure
// for the same length.
long whole_minutes(std::chrono::milliseconds length) {
  return static_cast<long>(std::chrono::round<std::chrono::minutes>(length).count());
}

// A sun level: its evening and morning crossings (null where none) and the state word.
json level(const Zone& zone, const LevelEvents& events, const char* evening, const char* morning) {
  // The caller names the two crossings, so sunset and sunrise use the same code as dusk and dawn.
  // The nested braces of string and value pairs become an object.
  return {{"altitude", events.level},
          {evening, instant(zone, events.setting)},
          {morning, instant(zone, events.rising)},
          {"state", path_word(events.path)}};
}

json intervals(const Zone& zone, const Intervals& list) {
  // Starts as an explicit array, so a list without intervals is written as [] and not as null.
  json items = json::array();
  for (int i = 0; i < list.count; ++i)
    items.push_back({{"start", instant(zone, list.interval[i].start)},
                     {"end", instant(zone, list.interval[i].end)}});
  // The minutes are rounded once from the list's total, not added up from rounded intervals.
  return {{"intervals", items}, {"minutes", whole_minutes(list.total)}};
}

json moon(const Zone& zone, const WholeNight& night, const NightPlan& plan) {
  // The moon can cross the horizon more than once in a night. Each crossing goes into one of these
  // two arrays by its direction, while moonrise and moonset below hold a single instant or null.
  json rises = json::array(), sets = json::array();
  for (int i = 0; i < night.moon.count; ++i)
    (night.moon.crossings[i].rising ? rises : sets)
        .push_back(iso_local_text(zone, night.moon.crossings[i].time));
  return {{"up_at_start", night.moon.above_at_start},
          {"moonrise", instant(zone, first_crossing(night.moon, true))},
          {"moonset", instant(zone, first_crossing(night.moon, false))},
          {"rises", rises},
          {"sets", sets},
          {"state", path_word(night.moon.path)},
          {"lit_percent", plan.lit_percent},
          {"phase_angle", night.moon_light.phase_angle},
          {"waxing", night.moon_light.waxing},
          {"at", instant(zone, night.moon_light.time)}};
}

// The good intervals, the rating and the lit percentage come from the plan made here; the rest is
// taken from the night itself.
json night_json(const NightsRequest& request, const WholeNight& night) {
  const Zone& zone = request.site.zone;
  const NightPlan plan = plan_night(night, request.rule);
  return {{"date", date_text(night.date)},
          {"weekday", weekday_text(night.date)},
          {"start", instant(zone, night.start)},
          {"end", instant(zone, night.end)},
          {"sun", level(zone, night.sunset, "sunset", "sunrise")},
          {"civil", level(zone, night.civil, "dusk", "dawn")},
          {"nautical", level(zone, night.nautical, "dusk", "dawn")},
          {"astronomical", level(zone, night.astronomical, "dusk", "dawn")},
          {"dark", intervals(zone, night.dark)},
          {"moonless", intervals(zone, night.moonless)},
          {"good", intervals(zone, plan.good)},
          {"moon", moon(zone, night, plan)},
          {"rating", rating_word(plan.rating)}};
}

}  // namespace

std::string nights_json(const NightsRequest& request, std::span<const WholeNight> nights,
                        const OutputStamp& stamp) {
  const PlanSite& site = request.site;
  // The ordered json type keeps the keys in the order they are written here. The nights start as
  // an empty array, so a run without nights still has the key, with [] as its value.
  json document = {
      {"program", "kestavo"},
      {"version", stamp.version},
      {"site",
       {{"name", site.name},
        {"latitude", site.place.latitude},
        {"longitude", site.place.longitude},
        {"height", site.place.height}}},
      {"zone", zone_name(site.zone)},
      {"ephemeris", "precise"},
      {"rule",
       {{"dark_below", request.rule.dark_below},
        {"moon_rule", moon_rule_text(request.rule.moon_rule)},
        {"min_dark_minutes", request.rule.min_dark.count()}}},
      {"nights", json::array()}};
  for (const WholeNight& night : nights) document["nights"].push_back(night_json(request, night));
  return document.dump(json_indent, ' ', false, json::error_handler_t::replace) + "\n";
}
