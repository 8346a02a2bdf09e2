#pragma once
// The nights of a run written out, every format from the same values: a table for people, CSV
// (RFC 4180), JSON and an iCalendar feed (RFC 5545) for other programs.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "night/night_sky.h"
#include "planner/plan_request.h"

// What the formats say about the program and the moment they were written.
struct OutputStamp {
  std::string_view version;  // "1.0.0"
  UtcTime written{};         // the calendar's DTSTAMP
};

// The table's columns: date, sunset, the three dusks, the dark window, moonrise, moonset, the
// moon's lit percentage, the good hours and the rating.
constexpr std::size_t table_columns = 11;
using TableCells = std::array<std::string, table_columns>;

// Their headings ("Sun sets"), and one night's cells as the table prints them ("--:--" where
// an event does not come).
TableCells table_headings();
TableCells night_cells(const NightsRequest& request, const WholeNight& night);

// One line a night, at most 80 columns, under a header naming the site, the zone's
// abbreviations and the rule.
std::string nights_table(const NightsRequest& request, std::span<const WholeNight> nights);

// A header row, then a row a night: ISO 8601 local times with offset, empty where an event
// does not occur, and a state column for each level.
std::string nights_csv(const NightsRequest& request, std::span<const WholeNight> nights);

// One document: the program, the site, the zone, the ephemeris, the rule and the nights;
// instants in ISO 8601 with offset, null with a state word where an event does not occur.
std::string nights_json(const NightsRequest& request, std::span<const WholeNight> nights,
                        const OutputStamp& stamp);

// A calendar with one event per good dark window at least min_dark long; CRLF lines folded at
// 75 octets.
std::string nights_ics(const NightsRequest& request, std::span<const WholeNight> nights,
                       const OutputStamp& stamp);

// A web page that stands alone: the calendar as inline SVG and the table, with no reference to
// anything on the network.
std::string nights_html(const NightsRequest& request, std::span<const WholeNight> nights,
                        const OutputStamp& stamp);

// The request's format.
std::string nights_text(const NightsRequest& request, std::span<const WholeNight> nights,
                        const OutputStamp& stamp);

// "51.5000N 0.1200W": the site's place as the outputs name it.
std::string place_text(const SkySite& place);

// "down" or "below:25".
std::string moon_rule_text(const MoonRule& rule);
