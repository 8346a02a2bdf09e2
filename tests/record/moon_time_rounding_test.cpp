// The moon's time in the file names the instant the console line names, after the file's
// rounding to two decimals, and the chart reads it back in the same half of the day.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "record/night_encoding.h"
#include "record/night_values.h"
#include "report/night_lines.h"
#include "tests/support/console_capture.h"

namespace {

struct Case {
  const char* event;     // the moon's setting, on the zone's clock
  double clock_hours;    // the same, hours after midnight (0, 24]
  const char* file;      // the record's columns 77 to 88: time and half
  const char* console;   // the console's moon line after its label
  double chart_pm;       // the chart's moon time, hours after noon
};

// A waxing moon setting at the clock time, on a night with day label 5 (whose record text the
// chart reads with both decimals).
Night setting_moon(double clock_hours) {
  Night night;
  night.day_label = 5;
  night.moon_aspect_degrees = 90;
  night.phase = moon_phase(night.moon_aspect_degrees);
  night.moon = AltitudePath::crosses;
  night.moon_event = twelve_hour_time(static_cast<float>(clock_hours));
  return night;
}

// The console's instant in hours after noon, from "H : M  a.m." or "H : M  p.m.".
double console_hours_after_noon(const std::string& shown) {
  int hours = 0, minutes = 0;
  char half = 0;
  EXPECT_EQ(std::sscanf(shown.c_str(), "%d : %d  %c", &hours, &minutes, &half), 3) << shown;
  const double twelve_hour = hours + minutes / 60.0;
  return moon_hours_after_noon(twelve_hour, half == 'p' ? pm_half : am_half);
}

TEST(MoonTimeRounding, FileConsoleAndChartNameOneInstant) {
  constexpr double s = 1 / 3600.0;  // a second, hours
  const Case cases[] = {
      {"11:59:30 p.m.", 23 + 59 / 60.0 + 30 * s, "  11.99 p.m.", "11 : 59  p.m.", 11.99},
      {"11:59:42 p.m.: the file's 12.00 would be the hour after noon", 23 + 59 / 60.0 + 42 * s,
       "  11.99 p.m.", "11 : 59  p.m.", 11.99},
      {"11:59:59 p.m.", 23 + 59 / 60.0 + 59 * s, "  11.99 p.m.", "11 : 59  p.m.", 11.99},
      {"12:00:10 a.m.", 10 * s, "  12.00 a.m.", "12 : 0  a.m.", 12},
      {"11:59:50 a.m.: the file's 12.00 would be the hour after midnight",
       11 + 59 / 60.0 + 50 * s, "  11.99 a.m.", "11 : 59  a.m.", 23.99},
      {"12:00:20 p.m.", 12 + 20 * s, "  12.01 p.m.", "12 : 0  p.m.", 0.01},
  };
  const std::string label = "  Sets ....................... ";
  for (const Case& c : cases) {
    const Night night = setting_moon(c.clock_hours);
    const std::string line = night_record_text(night_record(night));
    EXPECT_EQ(line.substr(76), c.file) << c.event;

    const std::string console =
        captured_console([&](Console& console) { write_moon_lines(console, night); });
    const auto at = console.find(label);
    ASSERT_NE(at, std::string::npos) << c.event << console;
    const std::string shown = console.substr(at + label.size(), console.find('\n', at) - at -
                                                                    label.size());
    EXPECT_EQ(shown, c.console) << c.event;

    const NightValues values = night_values(line.substr(line.find_first_not_of(' ')));
    EXPECT_TRUE(values.moon_sets) << c.event;
    EXPECT_NEAR(values.moon_time, c.chart_pm, 1e-5) << c.event;
    // The console's minute and the chart's time lie within a minute of each other.
    EXPECT_NEAR(values.moon_time, console_hours_after_noon(shown), 1 / 60.0) << c.event;
  }
}

}  // namespace
