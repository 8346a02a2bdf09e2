#pragma once
// Instants written for people and for other programs: on the zone's clock with its offset, or
// in UTC. Every text rounds the instant to the nearest whole second first, and the minute
// texts round that second to the nearest minute, so all formats agree to the minute.
#include <span>
#include <string>

#include "base/zone.h"
#include "night/night_sky.h"

// The instant rounded to the nearest whole second.
UtcTime whole_second(UtcTime instant);

// ISO 8601 on the zone's clock with its offset: "2026-07-01T20:31:07-06:00".
std::string iso_local_text(const Zone& zone, UtcTime instant);

// The zone's clock to the minute: "20:31".
std::string clock_minute_text(const Zone& zone, UtcTime instant);

// ISO 8601 basic form in UTC, as calendars write it: "20260702T023107Z".
std::string utc_basic_text(UtcTime instant);

// A length as hours and minutes, rounded to the minute: "9:05".
std::string hours_minutes_text(std::chrono::milliseconds length);

// "2026-07-01" and its weekday "Wed".
std::string date_text(std::chrono::year_month_day date);
const char* weekday_text(std::chrono::year_month_day date);

// The zone's abbreviations through the nights, in order of first use: "GMT" or "GMT, BST".
std::string zone_abbreviations_text(const Zone& zone, std::span<const WholeNight> nights);
