// Whole report runs through the console: the transcript of the report pass and the bytes of
// the report file against the expected ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

// A record is 88 characters plus CR LF, so two nights make 180 bytes with line ends at offsets 88
// and 178. The last loop pins those offsets, because record_lines splits wherever it meets a CR
// LF.
void expect_records_of_90_bytes(const std::string& file, std::size_t nights) {
  EXPECT_EQ(file.size(), 90 * nights);
  for (const std::string& line : record_lines(file)) EXPECT_EQ(line.size(), 88u) << line;
  for (std::size_t at = 88; at < file.size(); at += 90) EXPECT_EQ(file.substr(at, 2), "\r\n");
}

TEST(ReportRun, DefaultFileNameAndDefaultDate) {
  // The three empty replies take the defaults for file name, night count and date: SUN.TWI, two
  // nights, and the 1990-06-14 that run_report_session passes as --today.
  const ReportSession session = run_report_session(atlanta, {"", "", ""});
  expect_fixture(session.report_pass, "e2e/report_run/default_file_and_date.txt");
  const std::string file = report_file(session);
  expect_fixture(file, "e2e/report_run/default_file_and_date.SUN.TWI");
  expect_records_of_90_bytes(file, 2);
  EXPECT_EQ(file.substr(0, 3), " 14");
  EXPECT_EQ(session.run.status, 0);
}

TEST(ReportRun, ThreeNightsFromThe30thOfJune) {
  // "n" declines the default date, and the next reply gives year, month and day.
  const ReportSession session = run_report_session(atlanta, {"nights.txt", "3", "n", "1990,6,30"});
  expect_fixture(session.report_pass, "e2e/report_run/three_nights_from_30th.txt");
  const std::string file = report_file(session, "nights.txt");
  expect_fixture(file, "e2e/report_run/three_nights_from_30th.nights.txt");
  expect_records_of_90_bytes(file, 3);
  const auto lines = record_lines(file);
  ASSERT_EQ(lines.size(), 3u);
  // The label is right-aligned in three columns and counts on past the end of June instead of
  // wrapping to 1.
  EXPECT_EQ(lines[0].substr(0, 3), " 30");
  EXPECT_EQ(lines[1].substr(0, 3), " 31");
  EXPECT_EQ(lines[2].substr(0, 3), " 32");
  EXPECT_FALSE(std::filesystem::exists(session.folder / "SUN.TWI"));
  // The date is asked for on the first night only.
  const std::string& pass = session.report_pass;
  EXPECT_EQ(pass.find("Use default Date"), pass.rfind("Use default Date"));
}

TEST(ReportRun, InvalidMonthAsksAgain) {
  // Months 13 and 0 must each bring the question back. No reply follows 12.5, and one record is
  // still expected after it.
  const ReportSession session = run_report_session(
      atlanta, {"", "1", "n", "1990,13,1", "n", "1990,0,1", "N", "1990,12.5,1"});
  expect_fixture(session.report_pass, "e2e/report_run/invalid_month.txt");
  const std::string& pass = session.report_pass;
  const std::string retry = "Invalid month\nUse default Date (Y/n)? ";
  const std::size_t first = pass.find(retry);
  ASSERT_NE(first, std::string::npos);
  // Searching from first + 1 keeps the first match from being counted twice.
  EXPECT_NE(pass.find(retry, first + 1), std::string::npos);
  expect_records_of_90_bytes(report_file(session), 1);
}

TEST(ReportRun, NightCountBelowOneLeavesAnEmptyFile) {
  // Only the name and the count are sent, since with no night to compute the date question must
  // not come up.
  for (const char* count : {"0.5", "-1", "-5"}) {
    const ReportSession session = run_report_session(atlanta, {"", count});
    EXPECT_TRUE(std::filesystem::exists(session.folder / "SUN.TWI")) << count;
    EXPECT_EQ(report_file(session), "") << count;
    EXPECT_EQ(session.report_pass.find("Use default Date"), std::string::npos) << count;
    EXPECT_EQ(session.run.status, 0) << count;
  }
}

TEST(ReportRun, NightCountReplies) {
  struct Case {
    const char* reply;
    std::size_t nights;
  };
  // An empty reply, 0 and text without a number fall back to two nights, "5x" counts by its
  // leading number, and 2.5 gives two whole nights.
  const Case cases[] = {{"", 2}, {"0", 2}, {"abc", 2}, {"5x", 5}, {"2.5", 2}, {"3", 3}};
  for (const Case& c : cases) {
    const ReportSession session = run_report_session(atlanta, {"", c.reply, ""});
    expect_records_of_90_bytes(report_file(session), c.nights);
    EXPECT_EQ(session.report_pass.find("Redo from start"), std::string::npos) << c.reply;
  }
}

TEST(ReportRun, SixtyNights) {
  const ReportSession session = run_report_session(atlanta, {"", "60", "n", "2026,1,1"});
  const std::string file = report_file(session);
  expect_records_of_90_bytes(file, 60);
  const auto lines = record_lines(file);
  // Stops the test before the loop relies on a wrong number of lines.
  ASSERT_EQ(lines.size(), 60u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string label = std::to_string(i + 1);
    // Pads to three columns: i = 8 gives two spaces and "9", i = 9 gives one space and "10".
    EXPECT_EQ(lines[i].substr(0, 3), std::string(3 - label.size(), ' ') + label);
  }
  expect_fixture(file, "e2e/report_run/sixty_nights.SUN.TWI");
}

TEST(ReportRun, SummerNightAtLatitude60WithTwilightAllNight) {
  // Around the June solstice at latitude 60 the sun sinks only about 6.6 degrees below the
  // horizon, far short of the 18 that end astronomical twilight.
  const ReportSession session =
      run_report_session(site_file("Oslo", "60", "10.75", "1"), {"", "1", "n", "1990,6,21"});
  expect_fixture(session.report_pass, "e2e/report_run/twilight_all_night.txt");
  EXPECT_NE(session.report_pass.find("\n  (Twilight continues all night)\n"), std::string::npos);
  EXPECT_EQ(session.report_pass.find("Twilight ends"), std::string::npos);
  const std::string file = report_file(session);
  expect_records_of_90_bytes(file, 1);
  // Both twilight marks at midnight: no dark band on the chart.
  EXPECT_EQ(file.substr(31, 14), "  12.00   0.00");
}

TEST(ReportRun, TheNextCaseShowsTheSiteAndAsksEverythingAgain) {
  // The first case's chart is dismissed with Enter; the next pass starts with the banner.
  const ReportSession session = run_report_session(
      atlanta, {"", "3", "n", "1990,6,30", "", "c", "", "", "2", ""});
  const std::string& output = session.run.output;
  // "Sun  32" labels the first case's third night, so searching from there skips that case's own
  // site banner.
  const std::size_t second_case = output.find("Observing site: Atlanta", output.find("Sun  32"));
  ASSERT_NE(second_case, std::string::npos);
  const std::string next = output.substr(second_case);
  // Position 0 means the text must follow without a gap. The default date is the 14th again, not
  // the 30th entered in the first case.
  EXPECT_EQ(next.find("Observing site: Atlanta\n\nDefault output file will be SUN.TWI\n"
                      "New name for Output file ? \nNumber of days ? 2\n"
                      "1990          06            14\nUse default Date (Y/n)? \n\nSun  14 \n"),
            0u);
  EXPECT_EQ(next.find("Sun  16"), std::string::npos);
  // The second run replaced the first one's file.
  const auto lines = record_lines(report_file(session));
  // Appending would leave five records, and overwriting without truncating would leave three.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 3), " 14");
  EXPECT_EQ(lines[1].substr(0, 3), " 15");
}

}  // namespace
