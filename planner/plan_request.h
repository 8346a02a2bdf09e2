#pragma once
// What the planner is asked: the site and its zone, the nights, what counts as dark, when the
// moon spoils it, and the form of the answer.
#include <chrono>
#include <string>

#include "base/zone.h"
#include "gfx/calendar_drawing.h"
#include "night/night_sky.h"

enum class PlanFormat { table, csv, json, ics, html };

// When the dark is good enough for the moon: the moon is down (its upper limb below the
// horizon), or it may be up while less than a percentage of its disc is lit.
struct MoonRule {
  bool moon_down = true;
  double below_percent = 0;  // when !moon_down: the illuminated percentage, (0, 100]
};

struct PlanSite {
  std::string name;  // as given, or the site file's
  SkySite place;
  Zone zone;
};

struct PlanRule {
  double dark_below = astronomical_level;  // degrees, the sun's centre: dark below this
  MoonRule moon_rule;
  std::chrono::minutes min_dark{60};       // the shortest good window a night is rated by
};

struct NightsRequest {
  PlanSite site;
  std::chrono::year_month_day from{};  // the first night's local date
  int nights = 1;                      // [1, max_plan_nights]
  PlanRule rule;
  PlanFormat format = PlanFormat::table;
  PlotSize plot_size;  // the calendar's size in the web page or the plot; 0 by 0: its default
};

constexpr int max_plan_nights = 366;
