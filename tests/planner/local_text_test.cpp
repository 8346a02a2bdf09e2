// Instants as text: every format rounds to the whole second first and the minute texts round
// that second, so a table and a CSV of one night agree to the minute.
#include "planner/local_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(LocalText, RoundingAndOffsets) {
  const Zone london = *zone_from_text("Europe/London");
  const Zone denver_standard = fixed_zone(-7h);
  const Zone kolkata = fixed_zone(5h + 30min);
  struct Case {
    const char* what;
    const Zone* zone;
    UtcTime instant;
    const char* iso;
    const char* minute;
  };
  const UtcTime july = sys_days{2026y / July / 1} + 19h + 31min;
  const Case cases[] = {
      {"summer time", &london, july + 29400ms, "2026-07-01T20:31:29+01:00", "20:31"},
      {"half a second rounds up", &london, july + 29500ms, "2026-07-01T20:31:30+01:00", "20:32"},
      {"a fixed offset west", &denver_standard, july, "2026-07-01T12:31:00-07:00", "12:31"},
      {"half-hour offset", &kolkata, july + 59999ms, "2026-07-02T01:02:00+05:30", "01:02"},
      {"winter", &london, sys_days{2026y / December / 31} + 23h + 59min + 45s,
       "2026-12-31T23:59:45+00:00", "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(iso_local_text(*c.zone, c.instant), c.iso) << c.what;
    EXPECT_EQ(clock_minute_text(*c.zone, c.instant), c.minute) << c.what;
  }
  EXPECT_EQ(utc_basic_text(july + 29500ms), "20260701T193130Z");
  EXPECT_EQ(hours_minutes_text(9h + 5min + 29s), "9:05");
  EXPECT_EQ(hours_minutes_text(0ms), "0:00");
  EXPECT_EQ(weekday_text(2026y / December / 1), std::string("Tue"));
}

}  // namespace
