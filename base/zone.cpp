/*
 * Turns text or the system's settings into a Zone and converts between UTC and local clock time. A
 * Zone either points at rules in the database, reached through a module of function pointers, or
 * has null rules and a fixed offset. Conversions ask the module for the stretch of history that
 * applies, and switch to the zone's rule string once that stretch is open-ended. Without the
 * module no database zone can be made, so fixed offsets remain, with UTC as the last resort.
 */
#include "base/zone.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/zone_module_loader.h"
#include "base/zone_rule_string.h"

namespace {

using std::chrono::minutes;

constexpr minutes max_fixed_offset{15 * 60};  // beyond every offset a zone has used
constexpr std::string_view zoneinfo_folder = "/usr/share/zoneinfo/";

std::string_view trimmed(std::string_view text) {
  // isspace() is undefined for negative values, which a plain char may hold, hence the cast.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The whole number at the text's start, its digits removed from the text; none without one.
std::optional<int> leading_number(std::string_view& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int is an error too, so it gives none.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

// Hours east of Greenwich: "+1", "-5:30", "5.5", "UTC-7", "GMT+0", "UTC"; none for any other
// text or an offset beyond +-15 hours. After "UTC" or "GMT" the sign is required: in a POSIX
// TZ value "UTC5" means five hours west, so it is refused rather than read either way.
std::optional<minutes> fixed_offset_of(std::string_view text) {
  if (text.size() >= 3 && (equals_ignoring_case(text.substr(0, 3), "UTC") ||
                           equals_ignoring_case(text.substr(0, 3), "GMT"))) {
    text.remove_prefix(3);
    if (text.empty()) return minutes{0};
    if (text.front() != '+' && text.front() != '-') return std::nullopt;
  }
  int sign = 1;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  // The digit test refuses a second sign, as in "+-5", which from_chars() would otherwise read as
  // a negative number.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
  const std::optional<int> hours = leading_number(text);
  if (!hours) return std::nullopt;
  int extra_minutes = 0;
  if (!text.empty() && text.front() == ':') {
    text.remove_prefix(1);
    // Minutes take exactly two characters, so "5:3" is refused.
    if (text.size() != 2) return std::nullopt;
    const std::optional<int> whole_minutes = leading_number(text);
    if (!whole_minutes || *whole_minutes > 59) return std::nullopt;
    extra_minutes = *whole_minutes;
  } else if (!text.empty() && text.front() == '.') {
    const std::string_view fraction = text.substr(1);
    if (fraction.empty() || fraction.size() > 6 ||
        !std::all_of(fraction.begin(), fraction.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return std::nullopt;
    double part = 0, scale = 0.1;
    for (char c : fraction) part += (c - '0') * scale, scale /= 10;
    // Rounds to the nearest minute: "5.33" gives 19.8, so 20. A result of 60, as from "5.999999",
    // simply carries into the next hour in the sum below.
    extra_minutes = static_cast<int>(part * 60 + 0.5);
    text = {};
  }
  if (!text.empty()) return std::nullopt;
  // The sign covers hours and minutes together: "-5:30" is -(300 + 30) = -330 minutes.
  const minutes offset{sign * (*hours * 60 + extra_minutes)};
  if (offset > max_fixed_offset || offset < -max_fixed_offset) return std::nullopt;
  return offset;
}

// The module's functions, once a zone of the database is held (so the module is loaded).
const ZoneModule& loaded_module() { return *zone_module().functions; }

const KestavoZone* database_zone(std::string_view name) {
  const std::optional<ZoneModule>& module = zone_module().functions;
  if (name.empty() || !module) return nullptr;
  return module->named.call(name.data(), static_cast<long>(name.size()));
}

// The zone a TZ value names: ":Europe/London", "Europe/London" or a path into the database.
const KestavoZone* zone_of_tz_variable(std::string_view value) {
  if (!value.empty() && value.front() == ':') value.remove_prefix(1);
  // The colon goes first, so ":/usr/share/zoneinfo/Europe/London" also ends up as "Europe/London".
  if (value.substr(0, zoneinfo_folder.size()) == zoneinfo_folder)
    value.remove_prefix(zoneinfo_folder.size());
  return database_zone(value);
}

std::chrono::sys_seconds whole_seconds(UtcTime instant) {
  // Rounds toward the past, also before 1970: half a second before the epoch becomes -1, where
  // truncation would give 0 and could land beyond a change of offset.
  return std::chrono::floor<std::chrono::seconds>(instant);
}

Zone database_zone_value(const KestavoZone* rules) {
  return Zone{rules, minutes{0},
              zone_file_rule_string(std::string(zoneinfo_folder) + loaded_module().name.call(rules))};
}

// The stretch of the zone's history the instant falls in; the library's failure to read the
// zone's file is thrown on as the library threw it.
ZoneStretch stretch_at(const Zone& zone, std::chrono::sys_seconds instant) {
  ZoneStretch stretch;
  char error[256] = {};
  // A nonzero result means failure, with the reason written into the buffer; the exception copies
  // that text before the buffer goes out of scope.
  if (loaded_module().stretch_at.call(zone.rules, instant.time_since_epoch().count(), &stretch,
                                     error, sizeof error) != 0)
    throw std::runtime_error(error);
  return stretch;
}

ZoneReading reading_of(const Zone& zone, std::chrono::seconds local_seconds) {
  ZoneReading reading;
  char error[256] = {};
  if (loaded_module().reading.call(zone.rules, local_seconds.count(), &reading, error,
                                  sizeof error) != 0)
    throw std::runtime_error(error);
  return reading;
}

// The library's zone information is its last, open-ended piece (it ends at the library's end
// of time, the year 32767): the rule string decides.
bool beyond_listed_changes(const Zone& zone, long long end_seconds) {
  constexpr std::chrono::sys_days open_end{std::chrono::year{9999} / 1 / 1};
  return zone.rule_string && std::chrono::sys_seconds{std::chrono::seconds{end_seconds}} >= open_end;
}

void copy_abbreviation(std::string_view abbreviation, char (&to)[max_abbreviation + 1]) {
  // A longer abbreviation is cut, leaving room for the terminating null.
  const std::size_t length = std::min<std::size_t>(abbreviation.size(), max_abbreviation);
  std::copy_n(abbreviation.data(), length, to);
  to[length] = '\0';
}

// "UTC", "UTC+1", "UTC-5:30": a fixed offset's name and abbreviation.
void fixed_offset_abbreviation(minutes offset, char (&to)[max_abbreviation + 1]) {
  const int total =
      static_cast<int>(std::clamp(offset, -max_fixed_offset, max_fixed_offset).count());
  const char sign = total < 0 ? '-' : '+';
  // The sign is taken apart first because division and remainder would both be negative: -330
  // becomes 5 and 30, printed "UTC-5:30", and -30 keeps its sign as "UTC-0:30".
  const int hours = std::abs(total) / 60, rest = std::abs(total) % 60;
  if (total == 0)
    std::snprintf(to, sizeof to, "UTC");
  else if (rest == 0)
    std::snprintf(to, sizeof to, "UTC%c%d", sign, hours);
  else
    std::snprintf(to, sizeof to, "UTC%c%d:%02d", sign, hours, rest);
}

}  // namespace

std::optional<Zone> zone_from_text(std::string_view text) {
  text = trimmed(text);
  if (text.empty() || equals_ignoring_case(text, "system")) return system_zone();
  // The database is asked before the offset reader, so a text that suits both, such as "UTC",
  // becomes a database zone if one is found and a fixed offset otherwise.
  if (const KestavoZone* rules = database_zone(text)) return database_zone_value(rules);
  if (const std::optional<minutes> offset = fixed_offset_of(text)) return fixed_zone(*offset);
  return std::nullopt;
}

// Tries the TZ variable, then the zone the module reports for the system, then UTC. A TZ value
// that names no database zone is passed over, not treated as an error.
Zone system_zone() {
  if (const char* tz = std::getenv("TZ"))
    if (const KestavoZone* rules = zone_of_tz_variable(tz)) return database_zone_value(rules);
  const std::optional<ZoneModule>& module = zone_module().functions;
  if (const KestavoZone* rules = module ? module->of_system.call() : nullptr)
    return database_zone_value(rules);
  return fixed_zone(minutes{0});
}

std::string zone_database_trouble() { return zone_module().error; }

Zone fixed_zone(minutes offset) { return Zone{nullptr, offset, nullptr}; }

std::string zone_name(const Zone& zone) {
  if (zone.rules) return loaded_module().name.call(zone.rules);
  // A fixed zone has no stored name, so its abbreviation serves; the epoch will do as the instant
  // because the offset does not change.
  const LocalTime any = local_time(zone, UtcTime{});
  return any.abbreviation;
}

// UTC is the local clock minus the offset: 12:00 at +60 minutes is 11:00. For database zones the
// fraction of a second is set aside, as the module works in whole seconds, and added back
// afterwards.
UtcTime utc_of_local(const Zone& zone, LocalClock clock) {
  if (!zone.rules) return UtcTime{clock.time_since_epoch() - zone.fixed_offset};
  const auto seconds = std::chrono::floor<std::chrono::seconds>(clock);
  const auto below_a_second = clock - seconds;
  const ZoneReading reading = reading_of(zone, seconds.time_since_epoch());
  // Past the listed changes the reading's own offset is not used; the rule string works out the
  // UTC second from the local one.
  if (reading.kind == zone_reading_unique && beyond_listed_changes(zone, reading.first.end))
    return UtcTime{std::chrono::seconds{rule_string_utc(*zone.rule_string,
                                                        seconds.time_since_epoch().count())}} +
           below_a_second;
  // A clock time skipped by a change maps to the moment the second stretch begins, without the
  // fraction. A midnight that does not exist thus still yields a real instant.
  if (reading.kind == zone_reading_nonexistent)
    return UtcTime{std::chrono::seconds{reading.second.begin}};
  // Any reading not handled above takes the first stretch's offset.
  return UtcTime{seconds.time_since_epoch() - std::chrono::seconds{reading.first.offset_seconds}} +
         below_a_second;
}

UtcTime local_midnight(const Zone& zone, std::chrono::year_month_day date) {
  return utc_of_local(zone, LocalClock{std::chrono::local_days{date}.time_since_epoch()});
}

// The 12 hours are added on the local clock before converting, so the result reads noon even on a
// day with 23 or 25 hours.
UtcTime local_noon(const Zone& zone, std::chrono::year_month_day date) {
  return utc_of_local(
      zone, LocalClock{std::chrono::local_days{date}.time_since_epoch() + std::chrono::hours{12}});
}

LocalTime local_time(const Zone& zone, UtcTime instant) {
  LocalTime local;
  std::chrono::seconds offset{zone.fixed_offset};
  if (!zone.rules) {
    fixed_offset_abbreviation(zone.fixed_offset, local.abbreviation);
  } else {
    const ZoneStretch stretch = stretch_at(zone, whole_seconds(instant));
    // The stretch's end chooses the source: offset, summer time and abbreviation are then taken
    // together from the rule string or together from the stretch.
    if (beyond_listed_changes(zone, stretch.end)) {
      const RuleStringInfo rule = rule_string_info(
          *zone.rule_string, whole_seconds(instant).time_since_epoch().count());
      offset = std::chrono::seconds{rule.offset_seconds};
      local.summer_time = rule.summer_time;
      copy_abbreviation(rule.abbreviation, local.abbreviation);
    } else {
      offset = std::chrono::seconds{stretch.offset_seconds};
      local.summer_time = stretch.save_minutes != 0;
      copy_abbreviation(stretch.abbreviation, local.abbreviation);
    }
  }
  // The reported offset drops odd seconds while the clock below keeps them: -75 seconds is stored
  // as -1 minute, but the clock moves by the full 75.
  local.offset = std::chrono::duration_cast<minutes>(offset);
  local.clock = LocalClock{instant.time_since_epoch() + offset};
  return local;
}
