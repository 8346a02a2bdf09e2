#pragma once
// Dates and clock times as people write them on a command line:
//   a date       2026-12-01 (ISO 8601), or 2026,12,1 as the dialogue's date question takes it
//   a date-time  2026-12-01T22:30, 2026-12-01 22:30:15, with an optional offset: Z, +01:00,
//                -0700 (without one the time is on the site's clock)
// Only days of the Gregorian calendar are accepted (2026-02-30 is refused), years 1 to 9999.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct DateReading {
  std::optional<std::chrono::year_month_day> date;  // none when the text is refused
  std::string error;  // when refused, one line: what was read and what is accepted
};

DateReading read_date(std::string_view text);

// A clock reading with its date, and the offset from UTC when the text gave one.
struct ClockReading {
  std::chrono::year_month_day date{};
  std::chrono::seconds time_of_day{0};        // [0, 24 h)
  std::optional<std::chrono::minutes> offset;  // local minus UTC, east positive
};

struct DateTimeReading {
  std::optional<ClockReading> time;  // none when the text is refused
  std::string error;                 // when refused, one line
};

DateTimeReading read_date_time(std::string_view text);
