// The report's limits: a night count beyond ten million is asked again after one line (the
// running day count stays exact below that), and the --summary table keeps at most a century of
// nights, saying how many the run had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

TEST(ReportLimits, ANightCountBeyondTenMillionIsAskedAgain) {
  struct Case {
    const char* count;
    const char* what;
  };
  const Case cases[] = {{"10000001", "one night more than the most"},
                        {"1E+30", "far beyond, in single precision"}};
  for (const Case& c : cases) {
    const ReportSession session =
        run_report_session(atlanta, {"", c.count, "2", ""}, "1990-06-14", 60, {"--display=none"});
    const std::string asked = std::string("Number of days ? ") + c.count +
                              "\nAt most 10000000 days\nNumber of days ? 2\n";
    EXPECT_NE(session.report_pass.find(asked), std::string::npos) << c.what << "\n"
                                                                   << session.report_pass;
    EXPECT_EQ(record_lines(report_file(session)).size(), 2u) << c.what;
  }
}

TEST(ReportLimits, TheSummaryListsACenturyOfNightsAndSaysHowManyTheRunHad) {
  const int nights = 36601;  // one more than the table keeps
  const ReportSession session = run_report_session(atlanta, {"", std::to_string(nights), ""},
                                                   "1990-06-14", 300, {"--display=none", "--summary"});
  const std::string& text = session.report_pass;
  const std::size_t heads = text.find("\nDate        Sunset");
  ASSERT_NE(heads, std::string::npos) << text.substr(0, 2000);
  const std::size_t mark = text.find("\n* longest moonless dark", heads);
  ASSERT_NE(mark, std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = text.find('\n', heads + 1); at < mark; at = text.find('\n', at + 1))
    ++lines;
  EXPECT_EQ(lines, 36600u);
  // 36,600 days after 1990-06-14 is 2090-08-28: the last night listed is the day before.
  EXPECT_NE(text.rfind("\n2090-08-27 ", mark), std::string::npos);
  EXPECT_EQ(text.find("\n2090-08-28 ", heads), std::string::npos);
  EXPECT_NE(text.find("never 0:00\nThe first 36600 of the run's 36601 nights\n", mark),
            std::string::npos)
      << text.substr(mark, 200);
  EXPECT_EQ(record_lines(report_file(session)).size(), static_cast<std::size_t>(nights))
      << "the report itself has every night";
}

}  // namespace
