// A precise night in the model's form: the record's values are the ephemeris's times, written
// as the model writes them, and nights without an event keep the model's values.
#include "night/precise_night_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "night/precise_crossings.h"
#include "night/precise_night.h"
#include "record/night_encoding.h"

namespace {

// How closely the search places a crossing: its 10-minute step halved 12 times, 0.146 s.
constexpr double refining_step_hours = sampling_step * 24 / 4096;

TEST(PreciseNightRecord, TimesAreTheEphemerisTimesInTheRecordsHours) {
  const NightSite atlanta{33.75f, -84.39f, -5};
  for (float day = 1; day <= 365; ++day) {
    const DayNumber date = day_number({2026, 1, day});
    const PreciseNight precise = precise_night({33.75, -84.39, -5}, date);
    const Night night = compute_precise_night(atlanta, date, day);
    const NightRecord r = night_record(night);
    ASSERT_EQ(night.sunset_sunrise.path, AltitudePath::crosses) << day;
    EXPECT_NEAR(r.sunset_pm, *precise.sunset_sunrise.evening, refining_step_hours) << day;
    EXPECT_NEAR(r.sunrise_am, *precise.sunset_sunrise.morning - 12, refining_step_hours) << day;
    EXPECT_NEAR(r.twilight_end_pm, *precise.twilight.evening, refining_step_hours) << day;
    EXPECT_NEAR(r.twilight_begin_am, *precise.twilight.morning - 12, refining_step_hours) << day;
    EXPECT_EQ(r.moon_event_mark, precise.moon_sets ? "  S" : "  R") << day;
    if (night.moon != AltitudePath::crosses) continue;
    // The moon's event on the 12-hour clock: 1 up to 13 hours, with its half of the day.
    const double clock = std::fmod(*precise.moon_event + 12, 24);
    const double twelve = r.moon_event_half == " p.m." ? clock - 12 : clock;
    const float hours = night.moon_event->hours;
    EXPECT_NEAR(std::fmod(hours, 12), std::fmod(twelve + 12, 12), 1e-4) << day;
    EXPECT_GE(hours, 1) << day;
    EXPECT_LT(hours, 13) << day;
    // The record holds it at the file's two decimals in the same half (day 276: 11:59:48 p.m.).
    EXPECT_EQ(r.moon_event_time, record_moon_time(hours)) << day;
  }
}

TEST(PreciseNightRecord, NightsWithoutAnEventKeepTheModelsValues) {
  // Svalbard: the midnight sun in June, the polar night in December.
  const NightSite svalbard{78.2f, 15.6f, 1};
  const Night june = compute_precise_night(svalbard, day_number({2026, 6, 21}), 21);
  EXPECT_EQ(june.sunset_sunrise.path, AltitudePath::stays_above);
  EXPECT_EQ(night_record(june).sunset_pm, 12);
  EXPECT_EQ(night_record(june).sunrise_am, 0);
  const Night december = compute_precise_night(svalbard, day_number({2026, 12, 21}), 21);
  EXPECT_EQ(december.sunset_sunrise.path, AltitudePath::stays_below);
  EXPECT_EQ(night_record(december).sunset_pm, 4);
  EXPECT_EQ(night_record(december).sunrise_am, 8);
  // At the pole in December the sun stays below -18 degrees: dark all night.
  const Night pole = compute_precise_night({90, 0, 0}, day_number({2026, 12, 21}), 21);
  EXPECT_EQ(pole.twilight.path, AltitudePath::stays_below);
  EXPECT_EQ(night_record(pole).twilight_end_pm, 4);
  EXPECT_EQ(night_record(pole).twilight_begin_am, 8);
}

}  // namespace
