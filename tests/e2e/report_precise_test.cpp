// Reports from the precise ephemeris: the same dialogue, console layout, record and chart as
// the model's, with its own values; and inputs at the edges give a report, never a hang or a
// value that is not a number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

// A new case on CGA with --ephemeris=precise and the computer's date 1990-06-14.
ReportSession precise_session(const std::string& site, const std::vector<std::string>& replies) {
  return run_report_session(site, replies, "1990-06-14", 60, {"--ephemeris=precise"});
}

TEST(ReportPrecise, ThreeNightsAtAtlanta) {
  const ReportSession session = precise_session(atlanta, {"", "3", ""});
  expect_fixture(session.report_pass, "e2e/report_precise/atlanta_june_1990.txt");
  const std::string file = report_file(session);
  expect_fixture(file, "e2e/report_precise/atlanta_june_1990.SUN.TWI");
  EXPECT_EQ(file.size(), 270u);
  // PyEphem: sunset 19:49:16 EST, the end of twilight 21:33:06.
  EXPECT_NE(session.report_pass.find("  Sets ....................... 7 : 49  p.m.\n"),
            std::string::npos);
  EXPECT_NE(session.report_pass.find("  Twilight ends .............. 9 : 33  p.m.\n"),
            std::string::npos);
  EXPECT_EQ(session.run.status, 0);
}

TEST(ReportPrecise, TheMidnightSunAndASunriseBeforeMidnightAtTromso) {
  const ReportSession session =
      precise_session(site_file("Tromso", "69.6", "18.9", "1"), {"", "6", "n", "1980,5,14"});
  expect_fixture(session.report_pass, "e2e/report_precise/tromso_may_1980.txt");
  expect_fixture(report_file(session), "e2e/report_precise/tromso_may_1980.SUN.TWI");
  EXPECT_NE(session.report_pass.find("  (Sun stays up all night)\n"), std::string::npos);
  EXPECT_NE(session.report_pass.find("  (Twilight continues all night)\n"), std::string::npos);
  EXPECT_NE(session.report_pass.find(" p.m.\n  (Twilight"), std::string::npos)
      << "a sunrise on the evening before, at 11:56 p.m.";
}

TEST(ReportPrecise, SitesAndDatesAtTheEdgesGiveAReport) {
  struct Case {
    const char* what;
    std::string site;
    std::vector<std::string> replies;
  };
  const Case cases[] = {
      {"the north pole", site_file("Pole", "90", "0", "0"), {"", "4", "n", "2026,6,20"}},
      {"the south pole", site_file("Pole", "-90", "180", "12"), {"", "4", "n", "2026,6,20"}},
      {"the year 1583", site_file("Rome", "41.9", "12.5", "1"), {"", "3", "n", "1583,1,1"}},
      {"the year 9999", site_file("Rome", "41.9", "12.5", "1"), {"", "3", "n", "9999,12,30"}},
  };
  for (const Case& c : cases) {
    const ReportSession session = precise_session(c.site, c.replies);
    EXPECT_EQ(session.run.status, 0) << c.what;
    for (const char* bad : {"nan", "NaN", "inf", "Inf", "%"})
      EXPECT_EQ(session.run.output.find(bad), std::string::npos) << c.what << ": " << bad;
    for (const std::string& line : record_lines(report_file(session)))
      EXPECT_EQ(line.size(), 88u) << c.what << ": " << line;
  }
}

}  // namespace
