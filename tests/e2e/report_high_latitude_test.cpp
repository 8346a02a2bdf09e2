// Reports at high latitudes, where the sun's evening events come after midnight and its morning
// events before it: the console tells each with the half of the day it really has, the report
// file holds it on the far side of midnight, and the chart places it there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "record/night_values.h"
#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

TEST(ReportHighLatitude, SunsetsAfterMidnightAtReykjavik) {
  const ReportSession session = run_report_session(site_file("Reykjavik", "64.1", "-21.9", "0"),
                                                   {"", "3", "n", "1925,6,20"});
  expect_fixture(session.report_pass, "e2e/report_high_latitude/reykjavik_june_1925.txt");
  const std::string file = report_file(session);
  expect_fixture(file, "e2e/report_high_latitude/reykjavik_june_1925.SUN.TWI");
  EXPECT_NE(session.report_pass.find("  Sets ....................... 12 : 4  a.m.\n"),
            std::string::npos);
  // Hours after noon: the sunset's 12.07 lies just past midnight on the chart.
  const NightValues first = night_values(record_lines(file)[0].substr(1));
  EXPECT_GE(first.sunset_pm, 12);
  EXPECT_LT(first.sunset_pm, 12.1);
}

TEST(ReportHighLatitude, SunriseBeforeMidnightAtTromso) {
  const ReportSession session = run_report_session(site_file("Tromso", "69.6", "18.9", "1"),
                                                   {"", "5", "n", "1980,5,14"});
  expect_fixture(session.report_pass, "e2e/report_high_latitude/tromso_may_1980.txt");
  const std::string file = report_file(session);
  expect_fixture(file, "e2e/report_high_latitude/tromso_may_1980.SUN.TWI");
  EXPECT_NE(session.report_pass.find("  Rises ...................... 11 : 59  p.m.\n"),
            std::string::npos);
  // Hours after midnight: the sunrise of the 17th, -0.01, lies just before midnight.
  const NightValues fourth = night_values(record_lines(file)[3].substr(1));
  EXPECT_LT(fourth.sunrise_am, 0);
  EXPECT_GT(fourth.sunrise_am, -0.1);
}

// A year of nights at sites between 60 and 70 degrees, and one whose zone lies far from its
// longitude: every hour the report prints for the sun is a clock hour from 1 to 12.
TEST(ReportHighLatitude, EveryPrintedSunHourIsOneToTwelve) {
  const std::regex sun_time(R"(  (Sets|Rises|Twilight ends|Twilight begins) \.+ ?(-?\d+) : (\d+)  ([ap])\.m\.)");
  for (const std::string& site : {site_file("Helsinki", "60.2", "24.9", "2"),
                                  site_file("Reykjavik", "64.1", "-21.9", "0"),
                                  site_file("Adak", "51.9", "-176.6", "-10")}) {
    const ReportSession session = run_report_session(site, {"", "366", "n", "2026,1,1"});
    const std::string& pass = session.report_pass;
    int times = 0;
    for (auto it = std::sregex_iterator(pass.begin(), pass.end(), sun_time);
         it != std::sregex_iterator(); ++it, ++times) {
      const int hour = std::stoi((*it)[2]);
      EXPECT_GE(hour, 1) << (*it)[0];
      EXPECT_LE(hour, 12) << (*it)[0];
      EXPECT_LE(std::stoi((*it)[3]), 59) << (*it)[0];
    }
    EXPECT_GT(times, 366) << site;
    EXPECT_EQ(session.run.status, 0);
  }
}

}  // namespace
