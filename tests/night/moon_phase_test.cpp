// Phase names and the evening event at the bounds of the phase table, and the moon's age.
#include "night/moon_phase.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

// A bound belongs to the phase that begins there: 190 is a waning gibbous, while nextafter() gives
// the largest float below it, still a full moon. The event changes at that same bound, from
// setting to rising. New moon lies at both ends of the circle, so its event differs: setting at
// 0.5, rising at 350.
TEST(MoonPhase, NamesAndEventsAtTheBounds) {
  struct Case {
    float aspect;
    const char* name;
    MoonEvent event;
  };
  const Case cases[] = {
      {0.5f, "New moon", MoonEvent::setting},
      {std::nextafter(10.0f, 0.0f), "New moon", MoonEvent::setting},
      {10, "Waxing crescent", MoonEvent::setting},
      {80, "First quarter", MoonEvent::setting},
      {100, "Waxing gibbous", MoonEvent::setting},
      {170, "Full moon", MoonEvent::setting},
      {std::nextafter(190.0f, 0.0f), "Full moon", MoonEvent::setting},
      {190, "Waning gibbous", MoonEvent::rising},
      {260, "Last quarter", MoonEvent::rising},
      {280, "Waning crescent", MoonEvent::rising},
      {std::nextafter(350.0f, 0.0f), "Waning crescent", MoonEvent::rising},
      {350, "New moon", MoonEvent::rising},
      {360, "New moon", MoonEvent::rising},
  };
  for (const Case& c : cases) {
    const MoonPhase phase = moon_phase(c.aspect);
    EXPECT_EQ(phase.name, c.name) << c.aspect;
    EXPECT_EQ(phase.event, c.event) << c.aspect;
  }
}

TEST(MoonPhase, AgeIsThePartOfTheMonthSinceNewMoon) {
  // A quarter turn is a quarter of the month, about 7.38 days. A full turn gives the whole month
  // and does not wrap to 0.
  EXPECT_FLOAT_EQ(moon_age(90), 29.5306f / 4);
  EXPECT_FLOAT_EQ(moon_age(360), 29.5306f);
}

}  // namespace
