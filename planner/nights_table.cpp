// The table of nights: one line a night within 80 columns.
#include <cmath>
#include <cstdio>

#include "planner/local_text.h"
#include "planner/night_plan.h"
#include "planner/nights_formats.h"

namespace {

// Five characters, the width of the time columns.
constexpr const char* no_time = "--:--";

// The widths in the list below add up to 70, and the ten blanks between eleven columns fill the
// line to 80. Widening one column therefore means narrowing another.
struct Column {
  int width;
  const char* upper;  // the heading's first row
  const char* lower;  // its second row
};

// date, sunset, three dusks, dark window, moonrise, moonset, lit, good hours, rating
constexpr Column columns[] = {
    {9, "", "Date"},       {5, "Sun", "sets"},    {5, "Civil", "dusk"}, {5, "Naut.", "dusk"},
    {5, "Astro", "dusk"},  {11, "Dark", "window"}, {5, "Moon", "rises"}, {5, "Moon", "sets"},
    {4, "Moon", "lit"},    {5, "Good", "hours"},  {11, "", "Rating"},
};

// Counts bytes, not characters, and never cuts: a text longer than its column is returned whole
// and pushes the rest of the line to the right.
std::string padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

// The loops index cells and columns together up to the size of this list, so the two counts must
// agree.
static_assert(std::size(columns) == table_columns);

// The cells joined by one blank, trailing blanks dropped.
std::string row(const TableCells& cells) {
  std::string line;
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    if (i > 0) line += ' ';
    line += padded(cells[i], columns[i].width);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

std::string time_cell(const Zone& zone, const std::optional<UtcTime>& instant) {
  return instant ? clock_minute_text(zone, *instant) : no_time;
}

}  // namespace

TableCells night_cells(const NightsRequest& request, const WholeNight& night) {
  const Zone& zone = request.site.zone;
  const NightPlan plan = plan_night(night, request.rule);
  // Drops the year and its hyphen, 2026-12-01 leaving 12-01, so that the date fits its column with
  // the weekday.
  const std::string month_day = date_text(night.date).substr(5);
  char lit[8];
  // Rounded before printing so that a half goes up: 12.5 shows as 13%, where the format alone
  // would commonly round to the even 12. The longest result, 100%, fills the column's four places.
  std::snprintf(lit, sizeof lit, "%3.0f%%", std::round(plan.lit_percent));
  return {
      std::string(weekday_text(night.date)) + " " + month_day,
      time_cell(zone, night.sunset.setting),
      time_cell(zone, night.civil.setting),
      time_cell(zone, night.nautical.setting),
      time_cell(zone, night.astronomical.setting),
      plan.dark_window ? clock_minute_text(zone, plan.dark_window->start) + "-" +
                             clock_minute_text(zone, plan.dark_window->end)
                       : "     -",
      time_cell(zone, first_crossing(night.moon, true)),
      time_cell(zone, first_crossing(night.moon, false)),
      lit,
      hours_minutes_text(plan.good.total),
      rating_word(plan.rating),
  };
}

TableCells table_headings() {
  TableCells headings;
  // Joins the two heading rows into one text, with a blank only when the upper one is not empty:
  // "Sun sets", but "Date".
  for (std::size_t i = 0; i < std::size(columns); ++i)
    headings[i] = std::string(columns[i].upper) + (*columns[i].upper ? " " : "") + columns[i].lower;
  return headings;
}

namespace {

std::string header(const NightsRequest& request, std::span<const WholeNight> nights) {
  const PlanRule& rule = request.rule;
  char level[16];
  std::snprintf(level, sizeof level, "%g", rule.dark_below);
  // Takes the number out of the rule's text by skipping the six characters of "below:", so
  // "below:25" gives "the moon under 25% lit". A change to that prefix in moon_rule_text must be
  // followed here.
  const std::string moon =
      rule.moon_rule.moon_down
          ? std::string("the moon down")
          : "the moon under " + moon_rule_text(rule.moon_rule).substr(6) + "% lit";
  const std::string place = place_text(request.site.place);
  // A site whose name is just its coordinates has them printed once, not twice.
  std::string text = (request.site.name == place ? "" : request.site.name + "  ") + place + "  " +
                     zone_name(request.site.zone) + "\n";
  // The first and last night exist only in a run that is not empty; without nights this line is
  // left out.
  if (!nights.empty())
    text += "Nights of " + date_text(nights.front().date) + " to " + date_text(nights.back().date) +
            ", times in " + zone_abbreviations_text(request.site.zone, nights) + "\n";
  text += "Dark: the sun below " + std::string(level) + " deg; good: dark with " + moon +
          ", rated by " + hours_minutes_text(rule.min_dark) + "\n\n";
  // The two heading rows pass through row() like the nights, so they line up with the cells below.
  TableCells upper, lower;
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    upper[i] = columns[i].upper;
    lower[i] = columns[i].lower;
  }
  return text + row(upper) + row(lower);
}

}  // namespace

std::string nights_table(const NightsRequest& request, std::span<const WholeNight> nights) {
  std::string text = header(request, nights);
  for (const WholeNight& night : nights) text += row(night_cells(request, night));
  return text;
}
