// The sun's clock times as the record holds them: evening events as hours after noon, morning
// events as hours after midnight, on either side of midnight and of noon.
#include "night/sun_night.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  float clock;     // the zone's clock time, hours in (0, 24]
  float expected;  // the record's value
};

TEST(SunRecordValues, EveningEventsAreHoursAfterNoon) {
  const Case cases[] = {
      {"a sunset at 5:42 p.m.", 17.7f, 5.7f},
      {"in the hour after noon", 12.25f, 0.25f},
      {"just after midnight", 0.05f, 12.05f},
      {"at midnight itself", 24, 12},
      {"before noon the next day", 11.6f, 23.6f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(evening_hours_after_noon(c.clock), c.expected) << c.what;
}

TEST(SunRecordValues, MorningEventsAreHoursAfterMidnight) {
  const Case cases[] = {
      {"a sunrise at 6:03 a.m.", 6.05f, 6.05f},
      {"in the hour after midnight", 0.5f, 0.5f},
      {"just before midnight", 23.99f, -0.01f},
      {"at midnight itself", 24, 0},
      {"in the hour after noon", 12.28f, -11.72f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(morning_hours_after_midnight(c.clock), c.expected, 1e-5) << c.what;
}

}  // namespace
