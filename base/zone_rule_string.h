#pragma once
// A zone's rule for the instants beyond the last transition its zone file lists: the POSIX TZ
// string at the file's end (RFC 8536), such as "GMT0BST,M3.5.0/1,M10.5.0", as the date
// library's Posix::time_zone reads it. date/tz's reader of the system's files stops at the last
// listed transition (2037 in Debian's files), so the zone's conversions ask this one beyond it.
//
// Compiled as C++17: the date library's ptz.h does not compile as C++20 (hh_mm_ss is then
// both date's and the standard library's), so nothing of C++20 crosses this interface.
#include <memory>
#include <string>

struct RuleStringInfo {
  long long offset_seconds = 0;  // local minus UTC, east positive
  bool summer_time = false;      // the rule's daylight saving is in force
  std::string abbreviation;      // "BST", "-03"
};

class RuleString;

// The rule string of the zone file at path; none (null) when the file has none or the string
// cannot be read, or when the string gives a fixed offset (nothing then changes past the file).
std::shared_ptr<const RuleString> zone_file_rule_string(const std::string& path);

// The rule at an instant (seconds since 1970, UTC).
RuleStringInfo rule_string_info(const RuleString& rule, long long utc_seconds);

// The instant (seconds since 1970, UTC) at which the clock reads local_seconds: a skipped
// reading is taken as the instant of the change, a repeated one as the earlier.
long long rule_string_utc(const RuleString& rule, long long local_seconds);
