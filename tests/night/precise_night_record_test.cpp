// A precise night in the model's form: the record's values are the ephemeris's times, written
// as the model writes them, and nights without an event keep the model's values.
#include "night/precise_night_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "night/precise_crossings.h"
#include "night/precise_night.h"

namespace {

// How closely the search places a crossing: its 10-minute step halved 12 times, 0.146 s.
constexpr double refining_step_hours = sampling_step * 24 / 4096;

TEST(PreciseNightRecord, TimesAreTheEphemerisTimesInTheRecordsHours) {
  const NightSite atlanta{33.75f, -84.39f, -5};
  for (float day = 1; day <= 365; ++day) {
    const DayNumber date = day_number({2026, 1, day});
    const PreciseNight precise = precise_night({33.75, -84.39, -5}, date);
    const Night night = compute_precise_night(atlanta, date, day);
    const NightRecord& r = night.record;
    ASSERT_EQ(night.sunset_sunrise, AltitudePath::crosses) << day;
    EXPECT_NEAR(r.sunset_pm, *precise.sunset_sunrise.evening, refining_step_hours) << day;
    EXPECT_NEAR(r.sunrise_am, *precise.sunset_sunrise.morning - 12, refining_step_hours) << day;
    EXPECT_NEAR(r.twilight_end_pm, *precise.twilight.evening, refining_step_hours) << day;
    EXPECT_NEAR(r.twilight_begin_am, *precise.twilight.morning - 12, refining_step_hours) << day;
    EXPECT_EQ(r.moon_event_mark, precise.moon_sets ? "  S" : "  R") << day;
    if (night.moon != AltitudePath::crosses) continue;
    // The moon's event on the 12-hour clock: 1 up to 13 hours, with its half of the day.
    const double clock = std::fmod(*precise.moon_event + 12, 24);
    const double twelve = r.moon_event_half == " p.m." ? clock - 12 : clock;
    EXPECT_NEAR(std::fmod(r.moon_event_time, 12), std::fmod(twelve + 12, 12), 1e-4) << day;
    EXPECT_GE(r.moon_event_time, 1) << day;
    EXPECT_LT(r.moon_event_time, 13) << day;
  }
}

TEST(PreciseNightRecord, NightsWithoutAnEventKeepTheModelsValues) {
  // Svalbard: the midnight sun in June, the polar night in December.
  const NightSite svalbard{78.2f, 15.6f, 1};
  const Night june = compute_precise_night(svalbard, day_number({2026, 6, 21}), 21);
  EXPECT_EQ(june.sunset_sunrise, AltitudePath::stays_above);
  EXPECT_EQ(june.record.sunset_pm, 12);
  EXPECT_EQ(june.record.sunrise_am, 0);
  const Night december = compute_precise_night(svalbard, day_number({2026, 12, 21}), 21);
  EXPECT_EQ(december.sunset_sunrise, AltitudePath::stays_below);
  EXPECT_EQ(december.record.sunset_pm, 4);
  EXPECT_EQ(december.record.sunrise_am, 8);
  // At the pole in December the sun stays below -18 degrees: dark all night.
  const Night pole = compute_precise_night({90, 0, 0}, day_number({2026, 12, 21}), 21);
  EXPECT_EQ(pole.twilight, AltitudePath::stays_below);
  EXPECT_EQ(pole.record.twilight_end_pm, 4);
  EXPECT_EQ(pole.record.twilight_begin_am, 8);
}

}  // namespace
