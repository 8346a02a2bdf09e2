// A report's night from either ephemeris: the sun's half handed over before the night is
// finished, and the same night as the ephemeris's own computation.
#include "night/night_from.h"

#include <gtest/gtest.h>

#include "night/precise_night_record.h"

namespace {

void expect_same_record(const NightRecord& a, const NightRecord& b, const char* what) {
  for (const RecordField& field : record_fields) {
    if (field.number) {
      EXPECT_EQ(a.*field.number, b.*field.number) << what << " " << field.column;
    } else {
      EXPECT_EQ(a.*field.text, b.*field.text) << what << " " << field.column;
    }
  }
}

TEST(NightFrom, EachEphemerisGivesItsNightAndHandsOverTheSunFirst) {
  const NightSite london{51.5f, -0.12f, 0};
  const DayNumber date = day_number({2026, 12, 9});
  struct Case {
    const char* what;
    Ephemeris ephemeris;
    Night expected;
  };
  const Case cases[] = {
      {"model", Ephemeris::model, compute_night(london, date, 9)},
      {"precise", Ephemeris::precise, compute_precise_night(london, date, 9)},
  };
  for (const Case& c : cases) {
    int calls = 0;
    NightRecord sun_half;
    const Night night = night_from(c.ephemeris, london, date, 9, [&](const Night& sun) {
      ++calls;
      sun_half = sun.record;
    });
    EXPECT_EQ(calls, 1) << c.what;
    expect_same_record(night.record, c.expected.record, c.what);
    EXPECT_EQ(sun_half.sunset_pm, c.expected.record.sunset_pm) << c.what;
    EXPECT_EQ(sun_half.twilight_begin_am, c.expected.record.twilight_begin_am) << c.what;
    EXPECT_EQ(night.moon_sky.has_value(), c.ephemeris == Ephemeris::precise) << c.what;
  }
}

}  // namespace
