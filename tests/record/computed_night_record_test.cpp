// Whole nights computed from the site's numbers and the date: the sun's and the moon's record
// fields, nights without an event among them.
#include "night/night.h"

#include <gtest/gtest.h>

#include <cmath>

#include "night/moon_night.h"
#include "record/night_encoding.h"

namespace {

// The night of the date at the site, as a report run computes it.
Night night_at(float latitude, float longitude, float zone, CalendarDate date) {
  return compute_night({latitude, longitude, zone}, day_number(date), date.day);
}

TEST(Night, NightBaseIsLocalMidnight) {
  // Local midnight of 1990 June 14 in Eastern Standard Time is 5 hours after 0 h UT.
  EXPECT_FLOAT_EQ(night_base(day_number({1990, 6, 14}), -5), 3818 + 5 / 24.0f);
}

TEST(SunFields, AnOrdinaryNightAtAtlanta) {
  const Night night = night_at(33.75f, -84.39f, -5, {1990, 6, 14});
  const NightRecord record = night_record(night);
  EXPECT_EQ(night.sunset_sunrise.path, AltitudePath::crosses);
  EXPECT_EQ(night.twilight.path, AltitudePath::crosses);
  EXPECT_EQ(record.day_label, 14);
  EXPECT_NEAR(record.sun_dec_degrees, 23.3, 0.1);
  // The model's sunset near 7:53 p.m. and sunrise near 5:28 a.m. EST, twilight 9:36 p.m. to
  // 3:44 a.m. (the ephemeris: sunset 7:49, end of twilight 9:33).
  EXPECT_NEAR(record.sunset_pm, 7.88, 0.02);
  EXPECT_NEAR(record.sunrise_am, 5.47, 0.02);
  EXPECT_NEAR(record.twilight_end_pm, 9.61, 0.02);
  EXPECT_NEAR(record.twilight_begin_am, 3.74, 0.02);
}

TEST(SunFields, NightsWithoutSunsetOrWithoutTwilight) {
  struct Case {
    const char* what;
    float latitude;
    CalendarDate date;
    AltitudePath sunset_sunrise, twilight;
    float sunset_pm, sunrise_am, twilight_end_pm, twilight_begin_am;  // NAN: a real time
  };
  const Case cases[] = {
      {"summer at 60: twilight all night", 60, {1990, 6, 21}, AltitudePath::crosses,
       AltitudePath::stays_above, NAN, NAN, 12, 0},
      {"midnight sun at 70", 70, {1990, 6, 21}, AltitudePath::stays_above,
       AltitudePath::stays_above, 12, 0, 12, 0},
      {"polar night at 70, twilight at noon", 70, {1990, 12, 21}, AltitudePath::stays_below,
       AltitudePath::crosses, 4, 8, NAN, NAN},
      {"dark all night at 85", 85, {1990, 12, 21}, AltitudePath::stays_below,
       AltitudePath::stays_below, 4, 8, 4, 8},
      {"midnight sun in the south at -70", -70, {1990, 12, 21}, AltitudePath::stays_above,
       AltitudePath::stays_above, 12, 0, 12, 0},
  };
  for (const Case& c : cases) {
    const Night night = night_at(c.latitude, 15, 1, c.date);
    const NightRecord record = night_record(night);
    EXPECT_EQ(night.sunset_sunrise.path, c.sunset_sunrise) << c.what;
    EXPECT_EQ(night.twilight.path, c.twilight) << c.what;
    const float expected[] = {c.sunset_pm, c.sunrise_am, c.twilight_end_pm, c.twilight_begin_am};
    const float written[] = {record.sunset_pm, record.sunrise_am, record.twilight_end_pm,
                             record.twilight_begin_am};
    for (int i = 0; i < 4; ++i) {
      if (std::isnan(expected[i])) {
        EXPECT_GT(written[i], -12) << c.what << " field " << 4 + i;
        EXPECT_LE(written[i], 24) << c.what << " field " << 4 + i;
      } else {
        EXPECT_EQ(written[i], expected[i]) << c.what << " field " << 4 + i;
      }
    }
  }
}

TEST(MoonFields, EventInstantOnTheNightsDateOrTheNextMorning) {
  const DayNumber base = 3818.25f;
  const DayNumber nine_pm = base + 0.875f;
  struct Case {
    float first_estimate;
    double expected;
  };
  const Case cases[] = {
      {21.5f, base + 21.5 / 24},      // the same evening
      {12.25f, base + 12.25 / 24},    // just after noon: the same date
      {12, base + 1 + 12.0 / 24},     // noon itself counts as the next morning
      {0.5f, base + 1 + 0.5 / 24},    // half past midnight, the next date
  };
  for (const Case& c : cases)
    EXPECT_NEAR(moon_event_instant(nine_pm, c.first_estimate), c.expected, 1e-3)
        << c.first_estimate;
}

TEST(MoonFields, TwelveHourClock) {
  struct Case {
    float clock;
    float hours;
    const char* half;
  };
  const Case cases[] = {
      {21.5f, 9.5f, " p.m."},   {0.5f, 12.5f, " a.m."}, {13.25f, 1.25f, " p.m."},
      {12.5f, 12.5f, " p.m."},  {12, 12, " p.m."},      {11.75f, 11.75f, " a.m."},
      {1, 1, " a.m."},          {24, 12, " a.m."},      {23.99f, 11.99f, " p.m."},
  };
  for (const Case& c : cases) {
    const TwelveHourTime time = twelve_hour_time(c.clock);
    EXPECT_FLOAT_EQ(time.hours, c.hours) << c.clock;
    EXPECT_EQ(time.half, c.half) << c.clock;
  }
}

TEST(MoonFields, NightsOnWhichTheMoonStaysUpOrDown) {
  // At latitude 80 the moon is up all day for part of every month and down for another part.
  int up = 0, down = 0, crossing = 0;
  for (float day = 1; day <= 30; ++day) {
    const Night night = night_at(80, 15, 1, {1990, 6, day});
    const NightRecord record = night_record(night);
    const AltitudePath path = night.moon;
    EXPECT_GT(record.moon_aspect_degrees, 0);
    EXPECT_LE(record.moon_aspect_degrees, 360);
    switch (path) {
      case AltitudePath::stays_above:
        ++up;
        EXPECT_EQ(record.moon_event_mark, "  S") << day;
        EXPECT_EQ(record.moon_event_time, 8) << day;
        EXPECT_EQ(record.moon_event_half, " a.m.") << day;
        break;
      case AltitudePath::stays_below:
        ++down;
        EXPECT_EQ(record.moon_event_mark, "  S") << day;
        EXPECT_EQ(record.moon_event_time, 0) << day;
        EXPECT_EQ(record.moon_event_half, " p.m.") << day;
        break;
      case AltitudePath::crosses:
        ++crossing;
        EXPECT_GE(record.moon_event_time, 1) << day;
        EXPECT_LT(record.moon_event_time, 13) << day;
        break;
    }
  }
  EXPECT_GT(up, 5);
  EXPECT_GT(down, 5);
  EXPECT_GT(crossing, 0);
}

TEST(MoonFields, TheEventFollowsThePhase) {
  for (float day = 1; day <= 30; ++day) {
    const Night night = night_at(33.75f, -84.39f, -5, {1990, 6, day});
    const NightRecord record = night_record(night);
    ASSERT_EQ(night.moon, AltitudePath::crosses) << day;
    EXPECT_EQ(record.moon_event_mark, record.moon_aspect_degrees < 190 ? "  S" : "  R") << day;
    EXPECT_NEAR(record.moon_age_days, record.moon_aspect_degrees * 29.5306 / 360, 1e-4) << day;
  }
}

}  // namespace

namespace {

// A year of nights at sites from the equator to the polar circles: every value finite and in
// the range its field promises, whatever the sun and the moon do.
TEST(Night, AYearOfNightsKeepsEveryFieldInItsRange) {
  const NightSite sites[] = {{0, 0, 0}, {33.75f, -84.39f, -5}, {-33.87f, 151.2f, 10},
                             {64.1f, -21.9f, 0}, {-77.8f, 166.7f, 12}};
  for (const NightSite& site : sites) {
    for (float day = 1; day <= 365; ++day) {
      const Night night = compute_night(site, day_number({2026, 1, day}), day);
      const NightRecord r = night_record(night);
      for (float value : {r.sun_ra_hours, r.sun_dec_degrees, r.sunset_pm, r.sunrise_am,
                          r.twilight_end_pm, r.twilight_begin_am, r.moon_ra_hours,
                          r.moon_dec_degrees, r.moon_age_days, r.moon_aspect_degrees,
                          r.moon_event_time})
        ASSERT_TRUE(std::isfinite(value)) << site.latitude << " day " << day;
      EXPECT_GT(r.sun_ra_hours, 0);
      EXPECT_LE(r.sun_ra_hours, 24);
      EXPECT_LE(std::fabs(r.sun_dec_degrees), 23.5f);
      EXPECT_GT(r.moon_aspect_degrees, 0);
      EXPECT_LE(r.moon_aspect_degrees, 360);
      EXPECT_GE(r.moon_age_days, 0);
      EXPECT_LE(r.moon_age_days, 29.5306f);
      EXPECT_TRUE(r.moon_event_half == " a.m." || r.moon_event_half == " p.m.");
      if (night.moon == AltitudePath::crosses) {
        EXPECT_GE(r.moon_event_time, 1) << site.latitude << " day " << day;
        EXPECT_LT(r.moon_event_time, 13) << site.latitude << " day " << day;
        EXPECT_EQ(r.moon_event_mark, night.phase.event == MoonEvent::setting ? "  S" : "  R");
      }
    }
  }
}

}  // namespace

namespace {

// Sunset and sunrise at Hawaii move by well under a minute from one night to the next all year;
// the clock conversion adds no 3.9-minute step back. The one step it may take is forward, on
// the night the event's time crosses 0 h universal time.
TEST(Night, SunTimesNeverStepBackFromNightToNight) {
  const NightSite hawaii{19.8f, -155.5f, -10};
  const Night first = compute_night(hawaii, day_number({2026, 1, 1}), 1);
  float sunset = night_record(first).sunset_pm, sunrise = night_record(first).sunrise_am;
  int forward_skips = 0;
  for (float day = 2; day <= 730; ++day) {
    const Night night = compute_night(hawaii, day_number({2026, 1, day}), day);
    for (auto [before, now] : {std::pair{sunset, night_record(night).sunset_pm},
                               std::pair{sunrise, night_record(night).sunrise_am}}) {
      const double step_minutes = (double{now} - before) * 60;
      EXPECT_GT(step_minutes, -1.5) << "day " << day;
      if (step_minutes > 1.5) {
        EXPECT_LT(step_minutes, 5) << "day " << day;
        ++forward_skips;
      }
    }
    sunset = night_record(night).sunset_pm;
    sunrise = night_record(night).sunrise_am;
  }
  EXPECT_LE(forward_skips, 8);
}

}  // namespace
