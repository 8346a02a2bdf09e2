// An earlier report stays whole until a new run under its name has written its last night: a
// run that ends early, by the end of input or by a failure, leaves it byte for byte as it was
// and no other file behind; a finished run replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

const std::string earlier_report = "an earlier report\r\n";

std::set<std::string> folder_names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Runs a new case in a folder that holds the earlier report as SUN.TWI.
ProgramRun run_over_earlier_report(const std::filesystem::path& folder, const std::string& replies) {
  write_file_bytes(folder / "SITE.cfg", atlanta);
  write_file_bytes(folder / "SUN.TWI", earlier_report);
  return run_program({"--today=1990-06-14"}, "c\n\n" + replies, folder);
}

TEST(ReportKeepsEarlierFile, ARunThatEndsEarlyLeavesItAsItWas) {
  struct Case {
    const char* what;
    const char* replies;
    int status;
  };
  const Case cases[] = {
      {"input ends at the date question", "\n3\n", 0},
      {"input ends at the night count", "\n", 0},
      {"a failure on the first night", "\n3\nn\n1E+37,6,14\n", 1},
  };
  for (const Case& c : cases) {
    const std::filesystem::path folder = fresh_test_folder();
    const ProgramRun run = run_over_earlier_report(folder, c.replies);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), earlier_report) << c.what;
    EXPECT_EQ(folder_names(folder), (std::set<std::string>{"SITE.cfg", "SUN.TWI"})) << c.what;
  }
}

TEST(ReportKeepsEarlierFile, AFinishedRunReplacesIt) {
  const std::filesystem::path folder = fresh_test_folder();
  const ProgramRun run = run_over_earlier_report(folder, "\n2\n\n\n");
  EXPECT_EQ(run.status, 0);
  const std::string file = read_file_bytes(folder / "SUN.TWI");
  EXPECT_EQ(file.size(), 180u);
  EXPECT_EQ(file.substr(0, 3), " 14");
  EXPECT_EQ(folder_names(folder), (std::set<std::string>{"SITE.cfg", "SUN.TWI"}));
}

TEST(ReportKeepsEarlierFile, ANameInOtherLetterCaseIsTheFileReplaced) {
  const std::filesystem::path folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", atlanta);
  write_file_bytes(folder / "may.twi", earlier_report);
  const ProgramRun run = run_program({"--today=1990-06-14"}, "c\n\nMAY.TWI\n2\n\n\n", folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file_bytes(folder / "may.twi").size(), 180u);
  EXPECT_EQ(folder_names(folder), (std::set<std::string>{"SITE.cfg", "may.twi"}));
}

}  // namespace
