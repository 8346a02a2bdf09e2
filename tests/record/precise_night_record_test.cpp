// A precise night in the model's form: the record's values are the ephemeris's times, written
// as the model writes them, and nights without an event keep the model's values.
#include "night/precise_night_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/precise_night.h"
#include "record/night_encoding.h"

namespace {

// One refining step of the search as it was, its 10-minute step halved 12 times (0.146 s); the
// root finder now places a crossing to 0.01 s, and the record's hours are the same times.
constexpr double refining_step_hours = 10.0 / 60 / 4096;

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

TEST(PreciseNightRecord, NightsAreToldAsTheSkyIs) {
  // PyEphem (pressure 0, zone time): London 2026-12-09, the new moon set at 15:35:53 and rises
  // at 09:40:28; Tromso 2026-01-05, the waning moon rose at 15:42:41 and sets at 11:21:32; at
  // 71.29 -156.79 on 2026-11-15 the sun sets at 14:24:24 and does not rise before noon.
  struct Case {
    const char* what;
    NightSite site;
    DayNumber date;
    MoonEvent event;          // the event the record holds
    const char* mark;
    float moon_time;          // the record's moon time, 12-hour clock
    const char* half;
    bool sunset_comes;        // whether sunset comes in the window
    bool sunrise_comes;       // whether sunrise comes in it
    float sunrise_am;
  };
  const Case cases[] = {
      {"a new moon that rises after the dark", {51.5f, -0.12f, 0}, day_number({2026, 12, 9}),
       MoonEvent::rising, "  R", 9 + 40.47f / 60, " a.m.", true, true, 7.91f},
      {"a waning moon up at 4 p.m. that sets", {69.65f, 18.96f, 1}, day_number({2026, 1, 5}),
       MoonEvent::setting, "  S", 11 + 21.53f / 60, " a.m.", false, false, 8},
      {"the last sunset before the polar night", {71.29f, -156.79f, -9},
       day_number({2026, 11, 15}), MoonEvent::setting, "  S", 0, " p.m.", true, false, 8},
  };
  for (const Case& c : cases) {
    const Night night = compute_precise_night(c.site, c.date, 1);
    const NightRecord record = night_record(night);
    EXPECT_EQ(night.phase.event, c.event) << c.what;
    EXPECT_EQ(record.moon_event_mark, c.mark) << c.what;
    EXPECT_NEAR(record.moon_event_time, c.moon_time, 1.0 / 60) << c.what;
    EXPECT_EQ(record.moon_event_half, c.half) << c.what;
    if (night.sunset_sunrise.path == AltitudePath::crosses) {
      EXPECT_EQ(night.sunset_sunrise.evening_pm.has_value(), c.sunset_comes) << c.what;
      EXPECT_EQ(night.sunset_sunrise.morning_am.has_value(), c.sunrise_comes) << c.what;
    }
    EXPECT_NEAR(record.sunrise_am, c.sunrise_am, 1.0 / 60) << c.what;
    ASSERT_TRUE(night.moon_sky) << c.what;
  }
}

}  // namespace
