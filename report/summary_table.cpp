#include "report/summary_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "console/text_output.h"
#include "report/summary_date.h"

namespace {

constexpr long minutes_per_hour = 60;
constexpr long minutes_per_day = 24 * minutes_per_hour;
constexpr long noon_minutes = 12 * minutes_per_hour;
constexpr std::size_t nights_per_best = 4;  // the best quarter

// Columns of the table: the text of each is padded to its width, two blanks between them.
constexpr std::size_t date_width = 10;
constexpr std::size_t sunset_width = 6;
constexpr std::size_t dark_width = 24;  // "no astronomical darkness"
constexpr std::size_t moon_width = 19;  // "moon down all night"
constexpr std::size_t moonless_width = 8;
constexpr std::string_view gap = "  ";
constexpr std::string_view best_mark = " *";

// Whole minutes of a length or a time in hours; the summary's hours are whole minutes already.
long whole_minutes(float hours) { return std::lround(double{hours} * minutes_per_hour); }

// The 24-hour clock time "HH:MM" of a time in hours after noon.
std::string clock_text(float hours_after_noon) {
  const long clock = (whole_minutes(hours_after_noon) + noon_minutes) % minutes_per_day;
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", clock / minutes_per_hour,
                clock % minutes_per_hour);
  return text;
}

std::string span_text(HourSpan span) {
  return clock_text(span.start) + " to " + clock_text(span.end);
}

// The parts of the dark with the moon up, when there are several: "down" and the one gap when
// they are the dark's two ends, else each part "HH:MM-HH:MM", a blank between them.
std::string parts_text(const std::vector<HourSpan>& parts, HourSpan dark) {
  if (parts.size() == 2 && parts.front().start == dark.start && parts.back().end == dark.end)
    return "down " + span_text({parts.front().end, parts.back().start});
  std::string text;
  for (const HourSpan& part : parts)
    text += (text.empty() ? "" : " ") + clock_text(part.start) + "-" + clock_text(part.end);
  return text;
}

// A length in hours as "H:MM", 0:00 to 24:00.
std::string length_text(float hours) {
  const long minutes = whole_minutes(hours);
  char text[48];
  std::snprintf(text, sizeof text, "%ld:%02ld", minutes / minutes_per_hour,
                minutes % minutes_per_hour);
  return text;
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string sunset_text(const NightSummary& night) {
  return night.sun == AltitudePath::crosses && night.sunset_comes ? clock_text(night.sunset)
                                                                   : "none";
}

std::string dark_text(const NightSummary& night) {
  switch (night.twilight) {
    case AltitudePath::stays_above:
      return "no astronomical darkness";
    case AltitudePath::stays_below:
      return "dark all night";
    case AltitudePath::crosses:
      break;
  }
  // A dark window with an end that is no twilight event runs on from before noon or past noon.
  return (night.dark_from_twilight ? clock_text(night.dark.start) : "before noon") + " to " +
         (night.dark_to_twilight ? clock_text(night.dark.end) : "after noon");
}

std::string moon_text(const NightSummary& night) {
  if (span_hours(night.dark) == 0) return "-";
  const float moon_hours = spans_hours(night.moon_in_dark);
  if (night.moon == AltitudePath::stays_above && moon_hours == span_hours(night.dark))
    return "moon up all night";
  if (night.moon == AltitudePath::stays_below && moon_hours == 0) return "moon down all night";
  if (moon_hours == 0) return "down while dark";
  return night.moon_in_dark.size() == 1 ? span_text(night.moon_in_dark.front())
                                        : parts_text(night.moon_in_dark, night.dark);
}

std::string table_line(const std::string& date, const std::string& sunset,
                       const std::string& dark, const std::string& moon,
                       const std::string& moonless) {
  std::string line = padded(date, date_width);
  line += gap;
  line += padded(sunset, sunset_width);
  line += gap;
  line += padded(dark, dark_width);
  line += gap;
  line += padded(moon, moon_width);
  line += gap;
  return line + right_aligned(moonless, moonless_width);
}

}  // namespace

std::vector<bool> best_nights(const std::vector<SummaryNight>& nights) {
  std::vector<long> minutes;
  minutes.reserve(nights.size());
  for (const SummaryNight& night : nights)
    minutes.push_back(whole_minutes(night.summary.moonless_dark_hours));
  std::vector<bool> best(nights.size(), false);
  if (nights.empty()) return best;
  const std::size_t count = std::max<std::size_t>(1, nights.size() / nights_per_best);
  std::vector<long> ranked = minutes;
  std::nth_element(ranked.begin(), ranked.begin() + static_cast<long>(count - 1), ranked.end(),
                   std::greater<>());
  const long threshold = std::max(ranked[count - 1], 1L);
  for (std::size_t i = 0; i < nights.size(); ++i) best[i] = minutes[i] >= threshold;
  return best;
}

std::string summary_line(const SummaryNight& night, bool best) {
  const NightSummary& summary = night.summary;
  std::string line = table_line(calendar_date_text(night.date), sunset_text(summary),
                                dark_text(summary), moon_text(summary),
                                length_text(summary.moonless_dark_hours));
  if (best) line += best_mark;
  return line;
}

void write_summary_table(Console& console, const std::vector<SummaryNight>& nights,
                         double nights_in_run) {
  if (nights.empty()) return;
  write_line(console, "");
  write_line(console, "Dark hours (dark: from the end to the start of astronomical twilight)");
  write_line(console, table_line("Date", "Sunset", "Dark", "Moon up while dark", "Moonless"));
  const std::vector<bool> best = best_nights(nights);
  for (std::size_t i = 0; i < nights.size(); ++i)
    write_line(console, summary_line(nights[i], best[i]));
  write_line(console,
             "* longest moonless dark: the best quarter of the nights, ties too, never 0:00");
  if (nights_in_run > static_cast<double>(nights.size())) {
    char line[96];
    std::snprintf(line, sizeof line, "The first %zu of the run's %.0f nights", nights.size(),
                  nights_in_run);
    write_line(console, line);
  }
}
