/*
 * Writes instants, lengths and dates as text for the planner's output. An instant is rounded to a
 * whole second before it is moved to the zone's clock or split into date and time, so a carry
 * reaches the minute, hour and date together. The local and UTC forms share one splitting step,
 * and results are returned as new strings except the weekday, which points to a fixed name.
 */
#include "planner/local_text.h"

#include <set>

#include <cstdio>
#include <cstdlib>

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hh_mm_ss;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::time_point;
using std::chrono::weekday;
using std::chrono::year_month_day;

constexpr int minutes_per_hour = 60;

// The clock reading of a whole second, rounded to the nearest minute.
std::chrono::local_time<minutes> nearest_minute(std::chrono::local_time<seconds> clock) {
  // Half a minute goes up: 20:31:30 becomes 20:32 and 20:31:29 becomes 20:31.
  return floor<minutes>(clock + seconds(30));
}

struct ClockParts {
  year_month_day date;
  hh_mm_ss<seconds> time;
};

template <class Clock>
ClockParts parts_of(time_point<Clock, seconds> clock) {
  // floor goes to the earlier midnight even for times before 1970, so the time of day isn't
  // negative. The local day count is read as a plain calendar day, with no change of zone.
  const auto day = floor<days>(clock);
  return {year_month_day{sys_days{day.time_since_epoch()}}, hh_mm_ss<seconds>{clock - day}};
}

}  // namespace

UtcTime whole_second(UtcTime instant) { return std::chrono::round<seconds>(instant); }

std::string iso_local_text(const Zone& zone, UtcTime instant) {
  // The offset is looked up for the rounded second, so just before a clock change the clock and
  // the offset printed still belong together.
  const LocalTime local = local_time(zone, whole_second(instant));
  const ClockParts parts = parts_of(floor<seconds>(local.clock));
  // The offset is in minutes and its sign is printed on its own: -210 gives '-', 03 and 30. An
  // offset of zero gets a plus.
  const int offset = static_cast<int>(local.offset.count());
  char text[40];
  std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d%c%02d:%02d", date_text(parts.date).c_str(),
                static_cast<int>(parts.time.hours().count()),
                static_cast<int>(parts.time.minutes().count()),
                static_cast<int>(parts.time.seconds().count()), offset < 0 ? '-' : '+',
                std::abs(offset) / minutes_per_hour, std::abs(offset) % minutes_per_hour);
  return text;
}

std::string clock_minute_text(const Zone& zone, UtcTime instant) {
  const LocalTime local = local_time(zone, whole_second(instant));
  const auto minute = nearest_minute(floor<seconds>(local.clock));
  // The day is taken from the rounded minute, so 23:59:40 reads 00:00 and not 24:00.
  const hh_mm_ss<minutes> time{minute - floor<days>(minute)};
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()));
  return text;
}

std::string utc_basic_text(UtcTime instant) {
  const ClockParts parts = parts_of(floor<seconds>(whole_second(instant)));
  char text[24];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ",
                static_cast<int>(parts.date.year()), static_cast<unsigned>(parts.date.month()),
                static_cast<unsigned>(parts.date.day()),
                static_cast<int>(parts.time.hours().count()),
                static_cast<int>(parts.time.minutes().count()),
                static_cast<int>(parts.time.seconds().count()));
  return text;
}

std::string hours_minutes_text(milliseconds length) {
  // Rounding comes before the split, so 59 minutes 40 seconds reads "1:00" and not "0:60". The
  // hours are not wrapped at 24, as this is a length.
  const auto total = std::chrono::round<minutes>(length);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(total.count() / minutes_per_hour),
                static_cast<int>(total.count() % minutes_per_hour));
  return text;
}

std::string date_text(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

const char* weekday_text(year_month_day date) {
  static constexpr const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // c_encoding() counts from Sunday as 0, which fixes the order of the names.
  return names[weekday{sys_days{date}}.c_encoding()];
}

std::string zone_abbreviations_text(const Zone& zone, std::span<const WholeNight> nights) {
  std::string text;
  std::set<std::string> seen;
  for (const WholeNight& night : nights)
    for (UtcTime instant : {night.start, night.end}) {
      const std::string abbreviation = ::local_time(zone, instant).abbreviation;
      if (!seen.insert(abbreviation).second) continue;
      text += (text.empty() ? "" : ", ") + abbreviation;
    }
  return text;
}
