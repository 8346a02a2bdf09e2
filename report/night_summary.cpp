#include "report/night_summary.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/units.h"
#include "record/night_encoding.h"
#include "record/night_values.h"
#include "report/report_lines.h"

namespace {

constexpr double minutes_per_hour = 60;

// The value at the minute the report prints for it: its whole hours and its cut minutes, hours.
double printed_hours(float value) {
  return std::floor(double{value}) + minutes_of(value) / minutes_per_hour;
}

// Hours taken round the clock into [0, 24).
double round_the_clock(double hours) {
  const double wrapped = std::fmod(hours, hours_per_day);
  return wrapped < 0 ? wrapped + hours_per_day : wrapped;
}

// An evening value of the record (hours after noon) in hours after noon, [0, 24).
double evening_after_noon(float pm_value) { return round_the_clock(printed_hours(pm_value)); }

// A morning value of the record (clock hours of the next morning) in hours after noon, [0, 24).
double morning_after_noon(float am_value) {
  return round_the_clock(printed_hours(am_value) + noon);
}

// The moon's time on the 12-hour clock, 1 up to 13, in hours after noon, [0, 24), read as the
// chart reads it.
double moon_after_noon(float twelve_hour_time, std::string_view half) {
  return moon_hours_after_noon(printed_hours(twelve_hour_time), half);
}

HourSpan span(double start, double end) {
  return {static_cast<float>(start), static_cast<float>(end)};
}

// The time of a crossing at the minute it is printed: its cut minutes, hours after noon.
double printed_minute(double hours_after_noon) {
  return std::floor(hours_after_noon * minutes_per_hour) / minutes_per_hour;
}

// The common part of two spans; none when they do not overlap.
HourSpan overlap(HourSpan a, HourSpan b) {
  const float start = std::max(a.start, b.start);
  const float end = std::min(a.end, b.end);
  return end > start ? HourSpan{start, end} : HourSpan{};
}

// From the end of evening twilight to the beginning of morning twilight; from noon when the
// evening's does not come, to the next noon when the morning's does not. A morning value before
// the evening one (a window that runs on past the next noon) is cut at that noon.
HourSpan dark_window(const Night& night, const NightRecord& record) {
  switch (night.twilight.path) {
    case AltitudePath::stays_above:
      return {};
    case AltitudePath::stays_below:
      return {0, hours_after_noon_end};
    case AltitudePath::crosses:
      break;
  }
  const double start = night.twilight.evening_pm ? evening_after_noon(record.twilight_end_pm) : 0;
  const double end = night.twilight.morning_am ? morning_after_noon(record.twilight_begin_am)
                                               : hours_after_noon_end;
  return span(start, end >= start ? end : hours_after_noon_end);
}

// When the moon is up between the crossings of the precise ephemeris: its state at the start of
// their span holds from noon (the span begins at 4 p.m. only when the dark begins after it).
std::vector<HourSpan> moon_up_between_crossings(const PreciseMoonSky& sky) {
  std::vector<HourSpan> spans;
  bool up = sky.up_at_start;
  double from = 0;
  for (int i = 0; i < sky.crossing_count; ++i) {
    const double when = printed_minute(sky.crossing[i]);
    if (up) spans.push_back(span(from, when));
    from = when;
    up = !up;
  }
  if (up) spans.push_back(span(from, hours_after_noon_end));
  return spans;
}

// When the moon is up between noon and the next noon: between its crossings when the night
// knows them, else as the chart draws its bar, from the start until it sets or from its rising
// to the end.
std::vector<HourSpan> moon_up(const Night& night, const NightRecord& record) {
  if (night.moon_sky) return moon_up_between_crossings(*night.moon_sky);
  switch (night.moon) {
    case AltitudePath::stays_above:
      return {{0, hours_after_noon_end}};
    case AltitudePath::stays_below:
      return {};
    case AltitudePath::crosses:
      break;
  }
  const double event = moon_after_noon(record.moon_event_time, record.moon_event_half);
  return {night.phase.event == MoonEvent::setting ? span(0, event)
                                                  : span(event, hours_after_noon_end)};
}

}  // namespace

float span_hours(HourSpan span) {
  return static_cast<float>(double{span.end} - double{span.start});
}

float spans_hours(const std::vector<HourSpan>& spans) {
  double hours = 0;
  for (const HourSpan& part : spans) hours += span_hours(part);
  return static_cast<float>(hours);
}

NightSummary night_summary(const Night& night) {
  const NightRecord record = night_record(night);
  NightSummary summary;
  summary.sun = night.sunset_sunrise.path;
  summary.twilight = night.twilight.path;
  summary.moon = night.moon;
  summary.sunset_comes = night.sunset_sunrise.evening_pm.has_value();
  summary.dark_from_twilight = night.twilight.evening_pm.has_value();
  summary.dark_to_twilight = night.twilight.morning_am.has_value();
  if (night.sunset_sunrise.path == AltitudePath::crosses && summary.sunset_comes)
    summary.sunset = static_cast<float>(evening_after_noon(record.sunset_pm));
  summary.dark = dark_window(night, record);
  for (const HourSpan& up : moon_up(night, record)) {
    const HourSpan part = overlap(summary.dark, up);
    if (span_hours(part) > 0) summary.moon_in_dark.push_back(part);
  }
  summary.moonless_dark_hours = static_cast<float>(double{span_hours(summary.dark)} -
                                                   spans_hours(summary.moon_in_dark));
  return summary;
}
