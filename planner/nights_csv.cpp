// The nights as CSV (RFC 4180): CRLF rows, a field with a comma, a quote or a line end quoted.
#include <cstdio>

#include "planner/local_text.h"
#include "planner/night_plan.h"
#include "planner/nights_formats.h"

namespace {

constexpr const char* row_end = "\r\n";

// The order here must match the order of the fields in night_row. That array takes its size from
// this one, so an extra field there does not compile, but a forgotten one would only leave the
// last column empty.
constexpr const char* heading[] = {
    "site",           "date",          "weekday",          "sunset",
    "civil_dusk",     "nautical_dusk", "astronomical_dusk", "dark_start",
    "dark_end",       "astronomical_dawn", "nautical_dawn", "civil_dawn",
    "sunrise",        "moonrise",      "moonset",          "moon_up_at_start",
    "lit_percent",    "dark_minutes",  "good_minutes",     "rating",
    "sun_state",      "civil_state",   "nautical_state",   "astronomical_state",
    "moon_state",
};

// A field is copied as it is unless it holds a comma, a quote or a line end. Otherwise it is
// wrapped in quotes and its own quotes are doubled: Hill "A", north becomes "Hill ""A"", north".
std::string quoted(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string text = "\"";
  for (char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + "\"";
}

// The field count comes from the array's type, so the header and the night rows share one writer.
template <std::size_t n>
std::string csv_row(const std::string (&fields)[n]) {
  std::string line;
  for (std::size_t i = 0; i < n; ++i) line += (i > 0 ? "," : "") + quoted(fields[i]);
  return line + row_end;
}

std::string time_field(const Zone& zone, const std::optional<UtcTime>& instant) {
  return instant ? iso_local_text(zone, *instant) : "";
}

// Rounds to the nearest minute, a tie going to the even one: 90 seconds give 2 and 150 seconds
// also give 2.
std::string minutes_field(std::chrono::milliseconds length) {
  return std::to_string(std::chrono::round<std::chrono::minutes>(length).count());
}

// Works out the plan from the night again, so the rating and good minutes follow the request's
// rule, while the sun and moon times come straight from the night.
std::string night_row(const NightsRequest& request, const WholeNight& night) {
  const Zone& zone = request.site.zone;
  const NightPlan plan = plan_night(night, request.rule);
  char lit[16];
  std::snprintf(lit, sizeof lit, "%.1f", plan.lit_percent);
  // The window is optional as a whole, so its two ends are split into optionals of their own;
  // without a window both fields come out empty.
  const std::optional<UtcTime> dark_start =
      plan.dark_window ? std::optional<UtcTime>(plan.dark_window->start) : std::nullopt;
  const std::optional<UtcTime> dark_end =
      plan.dark_window ? std::optional<UtcTime>(plan.dark_window->end) : std::nullopt;
  const std::string fields[std::size(heading)] = {
      request.site.name,
      date_text(night.date),
      weekday_text(night.date),
      time_field(zone, night.sunset.setting),
      time_field(zone, night.civil.setting),
      time_field(zone, night.nautical.setting),
      time_field(zone, night.astronomical.setting),
      time_field(zone, dark_start),
      time_field(zone, dark_end),
      time_field(zone, night.astronomical.rising),
      time_field(zone, night.nautical.rising),
      time_field(zone, night.civil.rising),
      time_field(zone, night.sunset.rising),
      time_field(zone, first_crossing(night.moon, true)),
      time_field(zone, first_crossing(night.moon, false)),
      night.moon.above_at_start ? "yes" : "no",
      lit,
      minutes_field(night.dark.total),
      minutes_field(plan.good.total),
      rating_word(plan.rating),
      path_word(night.sunset.path),
      path_word(night.civil.path),
      path_word(night.nautical.path),
      path_word(night.astronomical.path),
      path_word(night.moon.path),
  };
  return csv_row(fields);
}

}  // namespace

std::string nights_csv(const NightsRequest& request, std::span<const WholeNight> nights) {
  // csv_row takes only arrays of std::string, so the literals are copied over first.
  std::string heading_fields[std::size(heading)];
  for (std::size_t i = 0; i < std::size(heading); ++i) heading_fields[i] = heading[i];
  std::string text = csv_row(heading_fields);
  for (const WholeNight& night : nights) text += night_row(request, night);
  return text;
}
