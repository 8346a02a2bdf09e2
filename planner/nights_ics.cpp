// The nights as an iCalendar feed (RFC 5545): one event per good dark window at least
// min_dark long, CRLF lines folded at 75 octets, TEXT values escaped.
#include <cstdio>

#include "planner/local_text.h"
#include "planner/night_plan.h"
#include "planner/nights_formats.h"

namespace {

constexpr std::size_t line_octets = 75;  // a content line's limit, CRLF not counted
constexpr const char* line_end = "\r\n";

// In UTF-8 each byte after a character's first has 10 as its top two bits. For é, the bytes C3 A9,
// only A9 matches.
bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The content line folded: no piece over 75 octets, each continuation led by one blank, no
// UTF-8 character split.
std::string folded(const std::string& line) {
  std::string text;
  std::size_t start = 0;
  // The first piece may fill all 75 octets. Later ones get 74, because the leading blank counts
  // towards the limit: 200 ASCII characters fold into 75, 74 and 51.
  std::size_t room = line_octets;
  while (line.size() - start > room) {
    // The cut moves back while it would fall inside a character, so a piece may be a few octets
    // shorter than its room.
    std::size_t cut = start + room;
    while (cut > start && is_continuation_byte(line[cut])) --cut;
    text += line.substr(start, cut - start) + line_end + " ";
    start = cut;
    room = line_octets - 1;
  }
  return text + line.substr(start) + line_end;
}

// A TEXT value: backslash, semicolon and comma escaped, line ends as \n.
std::string escaped(const std::string& value) {
  std::string text;
  for (char c : value) {
    if (c == '\\' || c == ';' || c == ',') text += '\\';
    // A line feed becomes a backslash and an n, and a carriage return is dropped, so a CRLF pair
    // gives one escaped line end rather than two.
    if (c == '\n') {
      text += "\\n";
      continue;
    }
    if (c != '\r') text += c;
  }
  return text;
}

// Folds but does not escape: callers pass TEXT values through escaped() first, so the added
// backslashes count towards the line length. Dates and other values of fixed form go in as they
// are.
std::string property(const std::string& name, const std::string& value) {
  return folded(name + ":" + value);
}

// Whether the moon is below the horizon through the whole window.
bool moon_down_through(const WholeNight& night, const Interval& window) {
  // The window must lie within a single moonless interval, though it may share its ends. If the
  // moon is up for any part of it, the event says "moon up".
  for (int i = 0; i < night.moonless.count; ++i)
    if (night.moonless.interval[i].start <= window.start && window.end <= night.moonless.interval[i].end)
      return true;
  return false;
}

// The index is the window's place in plan.good. It picks the interval and, counted from 1, becomes
// part of the UID.
std::string event(const NightsRequest& request, const WholeNight& night, const NightPlan& plan,
                  int index, const OutputStamp& stamp) {
  const Zone& zone = request.site.zone;
  const Interval& window = plan.good.interval[index];
  char lit[16];
  std::snprintf(lit, sizeof lit, "%.0f%% lit", plan.lit_percent);
  // The hours are local and take the zone abbreviation in force at the window's start, while
  // DTSTART and DTEND below are in UTC.
  const std::string hours = clock_minute_text(zone, window.start) + "-" +
                            clock_minute_text(zone, window.end) + " " +
                            local_time(zone, window.start).abbreviation;
  const std::string moon = moon_down_through(night, window) ? std::string("moon down (") + lit + ")"
                                                            : std::string("moon up, ") + lit;
  const std::string summary = "Dark " + hours + ", " + moon;
  const std::string description =
      request.site.name + " (" + place_text(request.site.place) + "), night of " +
      date_text(night.date) + ": " + hours_minutes_text(window.end - window.start) +
      " of dark with the " + moon + "; the night is rated " + rating_word(plan.rating) + ".";
  // The UID is built from the date, the window's number and the place, not from the time of
  // writing, so a feed written again names the same event the same way. The blank between the
  // coordinates becomes an underscore.
  std::string place = place_text(request.site.place);
  for (char& c : place)
    if (c == ' ') c = '_';
  std::string text = "BEGIN:VEVENT" + std::string(line_end);
  text += property("UID", date_text(night.date) + "-" + std::to_string(index + 1) + "-" + place +
                              "@kestavo");
  text += property("DTSTAMP", utc_basic_text(stamp.written));
  text += property("DTSTART", utc_basic_text(window.start));
  text += property("DTEND", utc_basic_text(window.end));
  text += property("SUMMARY", escaped(summary));
  text += property("DESCRIPTION", escaped(description));
  text += property("LOCATION", escaped(request.site.name));
  // The event does not mark its time as busy in the reader's calendar.
  text += property("TRANSP", "TRANSPARENT");
  return text + "END:VEVENT" + line_end;
}

}  // namespace

std::string nights_ics(const NightsRequest& request, std::span<const WholeNight> nights,
                       const OutputStamp& stamp) {
  std::string text = "BEGIN:VCALENDAR" + std::string(line_end);
  text += property("VERSION", "2.0");
  text += property("PRODID", "-//Kestavo//kestavo " + std::string(stamp.version) + "//EN");
  text += property("CALSCALE", "GREGORIAN");
  text += property("X-WR-CALNAME", escaped("Dark nights at " + request.site.name));
  for (const WholeNight& night : nights) {
    const NightPlan plan = plan_night(night, request.rule);
    for (int i = 0; i < plan.good.count; ++i) {
      const Interval& window = plan.good.interval[i];
      // A window of exactly min_dark is kept. Skipping does not renumber: when the first of two
      // windows is too short, the second still gets number 2 in its UID.
      if (window.end - window.start < request.rule.min_dark) continue;
      text += event(request, night, plan, i, stamp);
    }
  }
  return text + "END:VCALENDAR" + line_end;
}
