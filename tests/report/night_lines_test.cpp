// The sun's lines on the console: the hour and the half of the day its clock time has, on
// either side of midnight and of noon, and the words of the nights without an event.
#include "report/night_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/console_capture.h"

namespace {

struct Case {
  const char* what;
  float value;     // the record's value: hours after noon (evening), after midnight (morning)
  float hours;     // shown, on the 12-hour clock
  const char* half;
};

TEST(SunClockTimes, EveningValuesShowTheirHalfOfTheDay) {
  const Case cases[] = {
      {"12:30 p.m., the noon hour", 0.5f, 12.5f, " p.m."},
      {"5:42 p.m.", 5.7f, 5.7f, " p.m."},
      {"12:03 a.m., the midnight hour", 12.05f, 12.05f, " a.m."},
      {"11:36 a.m. the next day", 23.6f, 11.6f, " a.m."},
      // The edges of the rule: the noon hour ends at 1, the midnight hour begins at 12 and
      // ends at 13 hours after noon.
      {"noon itself", 0.0f, 12.0f, " p.m."},
      {"12:59 p.m., the noon hour's end", 0.99f, 12.99f, " p.m."},
      {"1 p.m., no longer the noon hour", 1.0f, 1.0f, " p.m."},
      {"11:59 p.m.", 11.99f, 11.99f, " p.m."},
      {"midnight itself", 12.0f, 12.0f, " a.m."},
      {"12:59 a.m., the midnight hour's end", 12.99f, 12.99f, " a.m."},
      {"1 a.m., no longer the midnight hour", 13.0f, 1.0f, " a.m."},
  };
  for (const Case& c : cases) {
    const TwelveHourTime time = evening_clock_time(c.value);
    EXPECT_FLOAT_EQ(time.hours, c.hours) << c.what;
    EXPECT_EQ(time.half, c.half) << c.what;
  }
}

TEST(SunClockTimes, MorningValuesShowTheirHalfOfTheDay) {
  const Case cases[] = {
      {"6:03 a.m.", 6.05f, 6.05f, " a.m."},
      {"12:30 a.m., the midnight hour", 0.5f, 12.5f, " a.m."},
      {"11:59 p.m. the evening before", -0.01f, 11.99f, " p.m."},
      {"12:17 p.m. the day before, the noon hour", -11.72f, 12.28f, " p.m."},
      // The edges: the midnight hour ends at 1, the noon hour the day before at -11.
      {"midnight itself", 0.0f, 12.0f, " a.m."},
      {"12:59 a.m., the midnight hour's end", 0.99f, 12.99f, " a.m."},
      {"1 a.m., no longer the midnight hour", 1.0f, 1.0f, " a.m."},
      {"noon the day before", -12.0f, 12.0f, " p.m."},
      {"12:59 p.m. the day before, the noon hour's end", -11.01f, 12.99f, " p.m."},
      {"1 p.m. the day before, no longer the noon hour", -11.0f, 1.0f, " p.m."},
  };
  for (const Case& c : cases) {
    const TwelveHourTime time = morning_clock_time(c.value);
    EXPECT_NEAR(time.hours, c.hours, 1e-5) << c.what;
    EXPECT_EQ(time.half, c.half) << c.what;
  }
}

// The sun's lines of a night with these four times.
std::string sun_lines(float sunset, float sunrise, float twilight_end, float twilight_begin) {
  Night night;
  night.day_label = 22;
  night.sun_ra_hours = 6.5f;
  night.sun_dec_degrees = 23.4f;
  night.sunset_sunrise = {AltitudePath::crosses, sunset, sunrise};
  night.twilight = {AltitudePath::crosses, twilight_end, twilight_begin};
  return captured_console([&](Console& console) { write_sun_lines(console, night); });
}

TEST(SunLines, EventsAcrossMidnightAndNoonAreToldTruly) {
  const std::string lines = sun_lines(12.05f, -0.01f, 23.6f, -11.72f);
  EXPECT_NE(lines.find("  Sets ....................... 12 : 3  a.m.\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("  Rises ...................... 11 : 59  p.m.\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("  Twilight ends .............. 11 : 36  a.m.\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("  Twilight begins ............ 12 : 16  p.m.\n"), std::string::npos) << lines;
}

TEST(SunLines, AnEventOfAPairThatDoesNotComeIsSaidInWords) {
  Night night;
  night.sunset_sunrise = {AltitudePath::crosses, 2.4f, std::nullopt};
  night.twilight = {AltitudePath::crosses, std::nullopt, 7.5f};
  const std::string lines =
      captured_console([&](Console& console) { write_sun_lines(console, night); });
  EXPECT_NE(lines.find("  Sets ....................... 2 : 24  p.m.\n"
                       "  Rises ...................... none before noon\n"
                       "  Twilight ends .............. none after noon\n"
                       "  Twilight begins ............ 7 : 30  a.m.\n"),
            std::string::npos)
      << lines;
}

TEST(SunLines, OrdinaryEventsKeepTheirLines) {
  EXPECT_EQ(sun_lines(5.75f, 6.05f, 7.25f, 4.5f),
            "\nSun  22 \n"
            "  Right ascension (6 p.m.) ... 6 h  30 m\n"
            "  Declination (6 p.m.) ....... 23.5 degrees\n"
            "  Sets ....................... 5 : 45  p.m.\n"
            "  Rises ...................... 6 : 3  a.m.\n"
            "  Twilight ends .............. 7 : 15  p.m.\n"
            "  Twilight begins ............ 4 : 30  a.m.\n");
}

}  // namespace
