// The command line: help, version, the options, and a bad command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/spine_transcript.h"
#include "tests/support/run_program.h"

namespace {

// Runs the program with different argument lists and checks its exit status and what reaches
// standard output and standard error. Help and version finish with status 0 and need no input. A
// refused command line gives status 2 and one line on standard error, while accepted options are
// recognised by the dialogue that starts.
TEST(SpineCommandLine, HelpAndVersion) {
  for (const char* asking : {"--help", "-h"}) {
    const ProgramRun help = run_program({asking}, "", fresh_test_folder());
    EXPECT_EQ(help.status, 0) << asking;
    EXPECT_TRUE(help.output.starts_with("Usage: kestavo [--today=YYYY-MM-DD]")) << help.output;
  }
  const ProgramRun version = run_program({"--version"}, "", fresh_test_folder());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "kestavo 1.0.0\n");
}

TEST(SpineCommandLine, BadCommandLinesGiveOneLineAndStatusTwo) {
  // The dates fail by form (a month of one digit) or by calendar (2023 has no 29 February), and a
  // good option does not save a bad one after it. A last "--today" has no value to take.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"SITE.cfg"}, {"--today=1990-6-14"}, {"--today=2023-02-29"},
      {"--today=1990-13-01"}, {"--today="}, {"--display=screen"}, {"--save-chart="},
      {"--today=1990-06-14", "-x"}, {"--today"}, {"--today", "1990-6-14"}};
  for (const auto& arguments : bad) {
    const ProgramRun run = run_program(arguments, "e\n", fresh_test_folder());
    EXPECT_EQ(run.status, 2) << arguments.back();
    EXPECT_EQ(run.output, "") << arguments.back();
    ASSERT_FALSE(run.errors.empty()) << arguments.back();
    // The first newline must be the last character, which means exactly one line. On empty text
    // both sides would be npos and match, hence the assertion before it.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  }
}

TEST(SpineCommandLine, GoodOptionsStartTheProgram) {
  // A repeated --display is accepted, and input that ends at the first question still gives status
  // 0.
  const ProgramRun run = run_program(
      {"--today=2024-02-29", "--display=none", "--save-chart=chart.png", "--display=terminal"}, "",
      fresh_test_folder());
  EXPECT_EQ(run.output, banner() + left_open(display_question));
  EXPECT_EQ(run.status, 0);
}

TEST(SpineCommandLine, ValuesMayFollowTheirOptionsAfterASpace) {
  // The date given after a space is the one the report offers.
  const ProgramRun run = run_program({"--today", "2026-12-23", "--display", "none"},
                                     "e\n\nAtlanta\n33.75\n-84.39\n-5\n\n1\n", fresh_test_folder());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("2026          12            23"), std::string::npos) << run.output;
}

TEST(SpineCommandLine, AChartThatCannotBeSavedIsRefusedBeforeTheBanner) {
  const auto folder = fresh_test_folder();
  // A regular file used as a folder makes the second path fail, where the first fails because its
  // folder does not exist.
  write_file_bytes(folder / "plain", "x");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--save-chart=missing/chart.png"},
        {"--save-chart", "plain/chart.png"}}) {
    const ProgramRun run = run_program(arguments, "e\n", folder);
    EXPECT_EQ(run.status, 2) << arguments.back();
    EXPECT_EQ(run.output, "") << "no banner";
    EXPECT_TRUE(run.errors.starts_with("kestavo: cannot save the chart as ")) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  }
}

}  // namespace
