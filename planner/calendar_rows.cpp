/*
 * Turns computed nights into the rows, axis and headings of a darkness calendar. calendar_plot()
 * builds a row for each night, then fits one shared axis to the finished rows and adds the title.
 * Within a row, the sun and moon crossings become spans whose ends axis_hour() places on the
 * zone's clock. A clock change is looked for only when the offsets at the two ends of the night
 * differ.
 */
#include "planner/calendar_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "planner/local_text.h"

namespace {

using std::chrono::milliseconds;
using Hours = std::chrono::duration<double, std::ratio<3600>>;

constexpr std::array<const char*, 12> month_short{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> month_long{"January", "February", "March",     "April",
                                                 "May",     "June",     "July",      "August",
                                                 "September", "October", "November", "December"};

struct SunStep {
  UtcTime time;
  int change;  // +1: the sun goes below one more level; -1: above one
};

// The sun levels from the highest: sunset, civil, nautical, astronomical.
std::array<const LevelEvents*, 4> sun_levels(const WholeNight& night) {
  return {&night.sunset, &night.civil, &night.nautical, &night.astronomical};
}

// Sweeps through the night with a count of the levels the sun is below, and closes a span at each
// crossing. From a start in daylight the count is 0; sunset ends the day span and makes it 1, the
// next level makes it 2, and the rising crossings bring it back down.
std::vector<ShadeSpan> sky_spans(const WholeNight& night, const Zone& zone) {
  int depth = 0;  // levels the sun is below: 0 day ... 4 night
  std::vector<SunStep> steps;
  for (const LevelEvents* level : sun_levels(night)) {
    // A level the sun is already below at the start has no setting crossing to count it, so it
    // goes into the starting depth.
    if (!level->above_at_start) ++depth;
    for (int i = 0; i < level->count; ++i)
      steps.push_back({level->crossings[i].time, level->crossings[i].rising ? -1 : +1});
  }
  // The steps were gathered level by level, so each level's rising stands before the next level's
  // setting until they are put in time order.
  std::sort(steps.begin(), steps.end(), [](const SunStep& a, const SunStep& b) { return a.time < b.time; });
  std::vector<ShadeSpan> spans;
  UtcTime from = night.start;
  auto add = [&](UtcTime to) {
    // Two crossings at one instant, or one at the very start, would give a span of no length,
    // which is left out. The clamp keeps the depth within the shades that exist.
    if (to > from)
      spans.push_back({axis_hour(night, zone, from), axis_hour(night, zone, to),
                       static_cast<SkyShade>(std::clamp(depth, 0, sky_shade_count - 1))});
    from = to;
  };
  for (const SunStep& step : steps) {
    // The span up to the step still has the old depth, so it must be added before the depth
    // changes.
    add(step.time);
    depth += step.change;
  }
  add(night.end);
  return spans;
}

// Pairs each moonrise with the moonset after it. A moon already up at the start counts as risen
// then, and one still up after the last crossing gets a span to the night's end.
std::vector<MoonSpan> moon_spans(const WholeNight& night, const Zone& zone) {
  std::vector<MoonSpan> spans;
  std::optional<UtcTime> up_since;
  if (night.moon.above_at_start) up_since = night.start;
  for (int i = 0; i < night.moon.count; ++i) {
    const LevelCrossing& crossing = night.moon.crossings[i];
    if (crossing.rising) {
      // A setting with no rise before it has no beginning to draw from and is passed over.
      up_since = crossing.time;
    } else if (up_since) {
      spans.push_back({axis_hour(night, zone, *up_since), axis_hour(night, zone, crossing.time)});
      up_since.reset();
    }
  }
  if (up_since) spans.push_back({axis_hour(night, zone, *up_since), axis_hour(night, zone, night.end)});
  return spans;
}

std::string night_note(const WholeNight& night) {
  // The sunset path is tested first, so a night when the sun stays up or stays down gets that note
  // even if it also has no dark intervals.
  if (night.sunset.path == LevelPath::stays_above) return "midnight sun";
  if (night.sunset.path == LevelPath::stays_below) return "polar night";
  if (night.dark.count == 0)
    return night.dark_level == astronomical_level ? "no astronomical darkness" : "no darkness";
  return {};
}

// The instant in the window at which the zone's offset changes, to a millisecond.
UtcTime offset_change(const Zone& zone, UtcTime start, UtcTime end) {
  // Halves the window while keeping the old offset at start and a different one at end, which the
  // caller has checked. A window of 24 hours takes about 27 halvings. The end is returned because
  // the new offset is known to hold there.
  const auto before = local_time(zone, start).offset;
  while (end - start > milliseconds(1)) {
    const UtcTime middle = start + (end - start) / 2;
    (local_time(zone, middle).offset == before ? start : end) = middle;
  }
  return end;
}

void mark_clock_change(CalendarRow& row, const WholeNight& night, const Zone& zone) {
  const auto before = local_time(zone, night.start).offset;
  const auto after = local_time(zone, night.end).offset;
  if (before == after) return;
  const UtcTime change = offset_change(zone, night.start, night.end);
  // The search may stop up to a millisecond late, and rounding to a whole second removes that: a
  // change 13 hours after noon gives 13, not a hair more.
  row.clock_change = std::round(Hours(change - night.start).count() * 3600) / 3600;  // the
  // clock before the change: the noon's offset
  const long minutes = (after - before).count();
  char text[48];
  // A change of 60 minutes reads "+1 h" and one of 30 reads "+0:30". The sign is written apart in
  // the second form because -30 / 60 is 0 and would lose it.
  if (minutes % 60 == 0)
    std::snprintf(text, sizeof text, "%+ld h", minutes / 60);
  else
    std::snprintf(text, sizeof text, "%s%ld:%02ld", minutes < 0 ? "-" : "+", std::labs(minutes) / 60,
                  std::labs(minutes) % 60);
  row.clock_change_label = text;
}

std::string row_label(std::chrono::year_month_day date) {
  return std::string(weekday_text(date)) + " " +
         std::to_string(static_cast<unsigned>(date.day())) + " " +
         month_short[static_cast<unsigned>(date.month()) - 1];
}

std::string month_label(std::chrono::year_month_day date) {
  return std::string(month_long[static_cast<unsigned>(date.month()) - 1]) + " " +
         std::to_string(static_cast<int>(date.year()));
}

// The first and last hours on the axis where some night is not in daylight.
void fit_axis(CalendarPlot& plot) {
  // The starting values are back to front, so the first span that isn't day replaces both. If they
  // are still so at the end, no night had such a span and the whole window is shown.
  double first = 25, last = 0, window = 24;
  for (const CalendarRow& row : plot.rows) {
    if (row.sky.empty()) continue;
    window = std::max(window, row.sky.back().to);
    for (const ShadeSpan& span : row.sky)
      if (span.shade != SkyShade::day) {
        first = std::min(first, span.from);
        last = std::max(last, span.to);
      }
  }
  if (first >= last) {
    first = 0;
    last = window;
  }
  // Dusk at 8.4 and dawn at 17.3 give an axis from 7 to 19. The limits keep a night that is dark
  // from end to end inside its window.
  plot.first_hour = std::max(0.0, std::floor(first - 1));
  plot.last_hour = std::min(std::ceil(window), std::ceil(last + 1));
}

std::string degrees_text(double value, char positive, char negative) {
  char text[32];
  // The letter carries the sign, so -0.13 with 'E' and 'W' reads 0.13 and W; zero takes the
  // positive letter.
  std::snprintf(text, sizeof text, "%.2f\u00b0 %c", std::abs(value), value < 0 ? negative : positive);
  return text;
}

std::string day_month_year_text(std::chrono::year_month_day date) {
  return std::to_string(static_cast<unsigned>(date.day())) + " " +
         month_short[static_cast<unsigned>(date.month()) - 1] + " " +
         std::to_string(static_cast<int>(date.year()));
}

void add_heading(CalendarPlot& plot, std::span<const WholeNight> nights, const Zone& zone,
                 const CalendarHeading& heading) {
  plot.title = "Darkness calendar: " + (heading.site_name.empty() ? "" : heading.site_name + ", ") +
               degrees_text(heading.latitude, 'N', 'S') + " " +
               degrees_text(heading.longitude, 'E', 'W');
  if (!nights.empty())
    plot.title += ", " + day_month_year_text(nights.front().date) +
                  (nights.size() > 1 ? " to " + day_month_year_text(nights.back().date) : "");
  char dark[64];
  // The subtitle has room for one dark level and takes the first night's, so the nights are
  // expected to share it.
  std::snprintf(dark, sizeof dark, "dark: the sun below %g\u00b0",
                nights.empty() ? astronomical_level : nights.front().dark_level);
  plot.subtitle = "Times in " + zone_name(zone) + " (" + zone_abbreviations_text(zone, nights) +
                  "), " + heading.ephemeris + "; " + dark;
  plot.corner = heading.program;
}

}  // namespace

// Subtracts clock readings, not instants, so the axis agrees with the clock on the wall. If the
// clock goes forward an hour during the night, an instant 17 hours after noon lies at 18, which is
// 06:00.
double axis_hour(const WholeNight& night, const Zone& zone, UtcTime instant) {
  const LocalClock noon = local_time(zone, night.start).clock;
  return Hours(local_time(zone, instant).clock - noon).count();
}

CalendarRow calendar_row(const WholeNight& night, const Zone& zone, bool best) {
  CalendarRow row;
  row.label = row_label(night.date);
  row.sky = sky_spans(night, zone);
  row.moon = moon_spans(night, zone);
  row.moon_opacity = night.moon_light.illuminated_fraction;
  row.illuminated_fraction = night.moon_light.illuminated_fraction;
  row.waxing = night.moon_light.waxing;
  row.moonless = hours_minutes_text(night.moonless.total);
  row.best = best;
  row.note = night_note(night);
  mark_clock_change(row, night, zone);
  return row;
}

CalendarPlot calendar_plot(std::span<const WholeNight> nights, std::span<const bool> best,
                           const Zone& zone, const CalendarHeading& heading) {
  CalendarPlot plot;
  for (std::size_t i = 0; i < nights.size(); ++i) {
    // The best marks may be fewer than the nights; a night past their end is not marked.
    CalendarRow row = calendar_row(nights[i], zone, i < best.size() && best[i]);
    // The first row names its month even when the run begins in the middle of one.
    if (i == 0 || nights[i].date.day() == std::chrono::day{1}) row.month_label = month_label(nights[i].date);
    plot.rows.push_back(std::move(row));
  }
  fit_axis(plot);
  add_heading(plot, nights, zone, heading);
  return plot;
}
