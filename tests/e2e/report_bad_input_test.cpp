// Site texts and replies of every kind give a report, the question again, or a clean failure
// report: never a hang, a crash, a NaN or an infinity, or a record that is not 90 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

struct Case {
  const char* what;
  std::string site;
  std::vector<std::string> replies;  // after the case question
  std::size_t nights;                // the records the file must hold
};

// Counts the occurrences of the text.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

void expect_clean_report(const ReportSession& session, const Case& c) {
  EXPECT_EQ(session.run.status, 0) << c.what;
  for (const char* bad : {"nan", "NaN", "inf", "Inf", "%"})
    EXPECT_EQ(session.run.output.find(bad), std::string::npos) << c.what << ": " << bad;
  EXPECT_EQ(count_of(session.report_pass, "\nSun "), c.nights) << c.what;
  EXPECT_EQ(count_of(session.report_pass, "\nMoon\n"), c.nights) << c.what;
  const std::string file = report_file(session);
  EXPECT_EQ(file.size(), 90 * c.nights) << c.what;
  for (const std::string& line : record_lines(file)) {
    EXPECT_EQ(line.size(), 88u) << c.what << ": " << line;
    const std::string mark = line.substr(73, 3), half = line.substr(83, 5);
    EXPECT_TRUE(mark == "  S" || mark == "  R") << c.what << ": " << line;
    EXPECT_TRUE(half == " a.m." || half == " p.m.") << c.what << ": " << line;
  }
}

TEST(ReportBadInput, SiteTextsOfEveryKindGiveAReport) {
  const Case cases[] = {
      {"empty texts", site_file("", "", "", ""), {"", "3", ""}, 3},
      {"the largest values", site_file("Far", "-90", "180", "14"), {"", "3", ""}, 3},
      {"negative zeros", site_file("Zero", "-0", "-0", "-0"), {"", "3", ""}, 3},
      {"the north pole", site_file("Pole", "90", "0", "0"), {"", "3", "n", "1990,6,21"}, 3},
      {"the south pole in winter", site_file("Pole", "-90", "0", "0"), {"", "3", "n", "1990,6,21"}, 3},
      {"latitude 80, a month", site_file("Svalbard", "80", "15", "1"), {"", "30", ""}, 30},
  };
  for (const Case& c : cases) expect_clean_report(run_report_session(c.site, c.replies), c);
}

TEST(ReportBadInput, DatesOfEveryKindGiveAReport) {
  const Case cases[] = {
      {"the year 90", atlanta, {"", "2", "n", "90,6,14"}, 2},
      {"a month of 12.5", atlanta, {"", "2", "n", "1990,12.5,1"}, 2},
      {"the year 1E+30", atlanta, {"", "2", "n", "1E+30,6,14"}, 2},
      {"a day of 1E+30", atlanta, {"", "2", "n", "1990,1,1E+30"}, 2},
      {"a day of 0 and a negative day", atlanta, {"", "2", "n", "1990,3,-40"}, 2},
      {"day labels past 999", atlanta, {"", "12", "n", "1990,1,995"}, 12},
  };
  for (const Case& c : cases) expect_clean_report(run_report_session(c.site, c.replies), c);
}

TEST(ReportBadInput, ManyNightsAreReportedInFull) {
  const Case c{"a thousand nights", atlanta, {"", "1000", "n", "2026,1,1"}, 1000};
  const ReportSession session = run_report_session(c.site, c.replies, "1990-06-14", 120);
  expect_clean_report(session, c);
  // The labels run 1 to 999, then their last three digits: 1000 is 000.
  const auto lines = record_lines(report_file(session));
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines[998].substr(0, 3), "999");
  EXPECT_EQ(lines[999].substr(0, 3), "000");
}

TEST(ReportBadInput, ValuesBeyondSinglePrecisionEndWithOverflow) {
  struct Case {
    const char* what;
    const char* date;
    const char* before_failure;  // the line the failure follows
    std::size_t sun_lines;       // "Sun  14" shown before it
  };
  const Case cases[] = {
      {"a year beyond single precision: the date fails", "1E+37,6,14", "? 1E+37,6,14", 0},
      // In 1E+35 the sun's values still fit and the moon's do not: the night's sun is shown,
      // then the failure, as when every night is computed alone.
      {"the moon beyond it: the sun's lines first", "1E+35,6,14",
       "  Twilight begins ............ 5 : 33  p.m.", 1},
  };
  for (const Case& c : cases) {
    const ReportSession session = run_report_session(atlanta, {"", "3", "n", c.date});
    const std::string& output = session.run.output;
    const std::string ending = std::string(c.before_failure) +
                               "\nOverflow in computing the night's sun and moon\n"
                               "Hit any key to return to system\n";
    ASSERT_GE(output.size(), ending.size()) << c.what;
    EXPECT_EQ(output.substr(output.size() - ending.size()), ending) << c.what;
    EXPECT_EQ(count_of(output, "Sun  14"), c.sun_lines) << c.what;
    EXPECT_EQ(session.run.status, 1) << c.what;
    EXPECT_EQ(report_file(session), "") << c.what;
  }
}

}  // namespace
