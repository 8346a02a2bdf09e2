#pragma once
// A civil time zone: the tz database's rules for a named zone, or a fixed offset from UTC;
// and the conversions between the zone's clock and UTC, summer time applied per instant.
//
// The rules are read by Howard Hinnant's date/tz library from the system's tz database
// (/usr/share/zoneinfo), through the zone module (zone_module.h) loaded at the first zone of
// the database; nothing here knows a zone's rules itself. A clock reading that the
// zone skips (the hour lost in spring) is taken as the instant the clock passes it; one that
// comes twice (the hour repeated in autumn) as the earlier of the two. Beyond the last change
// a zone file lists (2037 in Debian's), the rule string at the file's end says what follows.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct KestavoZone;
class RuleString;

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;      // an instant, UTC
using LocalClock = std::chrono::local_time<std::chrono::milliseconds>;  // a zone's clock reading

// A zone; the default one is UTC.
struct Zone {
  const KestavoZone* rules = nullptr;     // the tz database's zone (lives as long as the
                                         // program); null for a fixed offset
  std::chrono::minutes fixed_offset{0};    // local minus UTC, east positive, when rules is null
  std::shared_ptr<const RuleString> rule_string;  // the zone file's rule beyond its last listed
                                                  // change; null when there is none
};

constexpr int max_abbreviation = 15;  // characters; the tz database's are 3 to 6 ("BST", "+0530")

// The zone's clock at one instant.
struct LocalTime {
  LocalClock clock{};                // the clock reading
  std::chrono::minutes offset{0};    // local minus UTC, east positive, summer time included;
                                     // whole minutes (clock keeps the seconds of the local
                                     // mean times before about 1900)
  bool summer_time = false;          // the zone's daylight-saving rule is in force
  char abbreviation[max_abbreviation + 1] = {};  // "GMT", "BST", "+0530"; "UTC+1" for a
                                                 // fixed offset; NUL-terminated
};

// What zone_from_text accepts, for a message that refuses a text.
inline constexpr std::string_view zone_forms =
    "an IANA zone name (Europe/London), \"system\", or an offset from UTC in hours "
    "(+1, -5:30, UTC-7)";

// The zone a text names: an IANA name as the tz database spells it (Europe/London, UTC), the
// system's zone ("system" or an empty text), or a fixed offset in hours east of Greenwich,
// with an optional "UTC"/"GMT" before its sign: "+1", "-5:30", "5.5", "UTC-7" (within +-15:00,
// minutes 0 to 59). None when the text is none of these.
std::optional<Zone> zone_from_text(std::string_view text);

// The system's zone: the TZ environment variable when it names a zone of the database, else
// the zone /etc/localtime links to; UTC when neither can be read.
Zone system_zone();

// Why no zone of the tz database can be had (the zone module missing or not loadable), for a
// message that refuses a zone's name; empty when they can.
std::string zone_database_trouble();

// The zone at a fixed offset from UTC (minutes, east positive).
Zone fixed_zone(std::chrono::minutes offset);

// The zone's name: the IANA name, or "UTC+1", "UTC-5:30", "UTC" for a fixed offset.
std::string zone_name(const Zone& zone);

// The instant at which the zone's clock reads `clock` (see the header's note for skipped and
// repeated readings).
UtcTime utc_of_local(const Zone& zone, LocalClock clock);

// The instant of local midnight (0 h) and local noon (12 h) of a date on the zone's clock.
UtcTime local_midnight(const Zone& zone, std::chrono::year_month_day date);
UtcTime local_noon(const Zone& zone, std::chrono::year_month_day date);

// The zone's clock at an instant, with its offset and abbreviation. Takes no heap memory.
// (Where `using namespace std::chrono` is in force, call it as ::local_time.)
LocalTime local_time(const Zone& zone, UtcTime instant);
