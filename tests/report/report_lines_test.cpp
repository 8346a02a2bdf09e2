// The minutes and quarter degrees that the report's console lines show.
#include "report/report_lines.h"

#include <gtest/gtest.h>

namespace {

// The argument is a float, so a fraction such as 7.99 reaches the function already rounded to the
// nearest float.
struct Case {
  const char* what;
  float argument;
  double expected;
};

// Minutes count up from the floor of the hours: -0.25 lies 0.75 above -1, giving 45, and 59.98 is
// cut to 59, never rounded up to 60.
TEST(ReportLines, MinutesAreCutAndTakenFromTheFloor) {
  const Case cases[] = {{"7.5 hours", 7.5f, 30},  {"12 hours", 12, 0},
                        {"7.99 hours", 7.99f, 59}, {"-0.25 hours", -0.25f, 45},
                        {"6:59:59", 6 + 3599 / 3600.0f, 59}};
  for (const Case& c : cases) EXPECT_EQ(minutes_of(c.argument), c.expected) << c.what;
}

TEST(ReportLines, RoundToQuarterSendsHalvesUp) {
  const Case cases[] = {{"0.37", 0.37f, 0.25},     {"0.375 (half)", 0.375f, 0.5},
                        {"-0.125 (half)", -0.125f, 0}, {"-0.13", -0.13f, -0.25},
                        {"-23.44", -23.44f, -23.5}};
  for (const Case& c : cases) EXPECT_EQ(round_to_quarter(c.argument), c.expected) << c.what;
}

}  // namespace
