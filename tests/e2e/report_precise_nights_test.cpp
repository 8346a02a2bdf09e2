// Precise nights that the moon's phase alone, or a chart placeholder, told falsely: each one
// night with --summary, its whole transcript and record against the expected ones, and its key
// lines against PyEphem (pressure 0; the sun's centre at -0:50 and -18, the moon's upper limb at
// -0:34; crossings found by a 5-minute altitude scan and bisection, zone time):
//
// London 51.5 -0.12 zone 0, 2026-12-09 (new moon): sun sets 15:51:37, rises 07:54:50; twilight
//   ends 17:54:51, begins 05:51:25; the moon set 15:35:53 (before 4 p.m.) and rises 09:40:28:
//   down all the dark.
// 52.52 13.40 zone 1, 2020-12-14 (new moon): sun sets 15:52:03, rises 08:11:08; twilight
//   17:59:32 to 06:03:32; the moon set 15:38:20 and rises 09:08:40: down all the dark.
// Tromso 69.65 18.96 zone 1, 2026-01-05 (waning gibbous): the sun stays below -0:50; twilight
//   17:13:18 to 06:25:27; the moon rose 15:42:41 (before 4 p.m.) and sets 11:21:32 the next
//   morning: up all the dark.
// 71.29 -156.79 zone -9, 2026-11-15: the sun rose 11:58:11 (before noon), sets 14:24:24 and does
//   not rise again before noon; twilight 19:15:34 to 07:09:43; no moon crossing: down.
// 71.29 -156.79 zone -9, 2026-01-14: the sun stays below -0:50; twilight ends 19:11:32 and
//   begins 08:00:19 the next morning, a true event; no moon crossing: down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

struct TrueNight {
  const char* name;  // the fixtures' name
  std::string site;
  const char* date;  // year,month,day
  std::vector<std::string> lines;  // lines of the transcript, each as it must stand
};

TEST(ReportPreciseNights, NightsToldFromTheSky) {
  const TrueNight nights[] = {
      {"london_new_moon_2026",
       site_file("London", "51.5", "-0.12", "0"),
       "2026,12,9",
       {"  Sets ....................... 3 : 51  p.m.", "  Rises ...................... 7 : 54  a.m.",
        "  Phase ...................... New moon",
        "  Rises ...................... 9 : 40  a.m.",
        "2026-12-09  15:51   17:54 to 05:51            down while dark         11:57 *"}},
      {"berlin_new_moon_2020",
       site_file("Berlin", "52.52", "13.40", "1"),
       "2020,12,14",
       {"  Twilight ends .............. 5 : 59  p.m.", "  Twilight begins ............ 6 : 3  a.m.",
        "  Rises ...................... 9 : 8  a.m.",
        "2020-12-14  15:52   17:59 to 06:03            down while dark         12:04 *"}},
      {"tromso_waning_2026",
       site_file("Tromso", "69.65", "18.96", "1"),
       "2026,1,5",
       {"  (Sun stays down all night)", "  Phase ...................... Waning gibbous",
        "  Sets ....................... 11 : 21  a.m.",
        "2026-01-05  none    17:13 to 06:25            17:13 to 06:25           0:00"}},
      {"utqiagvik_last_sunset_2026",
       site_file("Utqiagvik", "71.29", "-156.79", "-9"),
       "2026,11,15",
       {"  Sets ....................... 2 : 24  p.m.", "  Rises ...................... none before noon",
        "  (Moon stays down all night)",
        "2026-11-15  14:24   19:15 to 07:09            moon down all night     11:54 *"}},
      {"utqiagvik_polar_night_2026",
       site_file("Utqiagvik", "71.29", "-156.79", "-9"),
       "2026,1,14",
       {"  (Sun stays down all night)", "  Twilight ends .............. 7 : 11  p.m.",
        "  Twilight begins ............ 8 : 0  a.m.",
        "2026-01-14  none    19:11 to 08:00            moon down all night     12:49 *"}},
  };
  for (const TrueNight& night : nights) {
    const ReportSession session = run_report_session(
        night.site, {"", "1", "n", night.date}, "2026-12-25", 60,
        {"--ephemeris=precise", "--summary"});
    EXPECT_EQ(session.run.status, 0) << night.name;
    const std::string fixture = std::string("e2e/report_precise_nights/") + night.name;
    expect_fixture(session.report_pass, fixture + ".txt");
    expect_fixture(report_file(session), fixture + ".SUN.TWI");
    for (const std::string& line : night.lines)
      EXPECT_NE(session.report_pass.find("\n" + line + "\n"), std::string::npos)
          << night.name << ": " << line;
    for (const char* false_words : {"(Moon stays up all night)", "moon up all night"})
      EXPECT_EQ(session.report_pass.find(false_words), std::string::npos) << night.name;
  }
}

}  // namespace
