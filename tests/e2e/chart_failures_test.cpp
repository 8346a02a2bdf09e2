// The chart's failures that end the program with the failure report, and the short file that
// only ends the nights.
#include "tests/e2e/chart_run.h"

namespace {

// Charts prepared files through the program's menu, each in a fresh folder, and judges the run by
// its exit status and printed text. One test goes through a table of these cases, where each must
// end with status 1, its message and the closing prompt. The other feeds files that stop early or
// hold only blanks, and expects status 0, the banner again and a saved chart.
struct Failing {
  const char* what;
  std::string file_bytes;  // written as "nights"; none when empty and the name is "missing"
  MenuChart menu;
  const char* message;
};

TEST(ChartFailures, EndTheProgramWithTheFailureReport) {
  const std::string long_label(79, 'L');
  std::string overflowing = report_line({.day_label = 5});
  // The new text is 7 characters like the one it replaces, so the later columns of the line stay
  // in place.
  overflowing.replace(17, 7, "  1E+05");  // a sunset far below the screen: y beyond 16 bits
  // The two overflows differ: 1E+05 is a valid single-precision number whose position is too
  // large, while 9E+99 exceeds the type's limit of about 3.4E+38. The 17 characters before 9E+99
  // put it at the same offset as the sunset above.
  const Failing cases[] = {
      {"a file that does not exist", "", {.file_name = "missing"}, "File not found"},
      {"an empty file with no night count", "", {.file_name = "nights"}, "Division by zero"},
      {"an empty file with the count 0",
       "",
       {.file_name = "nights", .nights = "0"},
       "Division by zero"},
      {"a label of 79 characters",
       nights_file(3, {}),
       {.file_name = "nights", .label = long_label},
       "Illegal function call"},
      {"a position beyond 16 bits",
       report_file({report_line({}), overflowing}),
       {.file_name = "nights"},
       "Overflow"},
      {"a number beyond single precision",
       report_file({"5" + std::string(16, ' ') + "9E+99"}),
       {.file_name = "nights", .nights = "1"},
       "Overflow"},
  };
  for (const Failing& failing : cases) {
    const auto folder = fresh_test_folder();
    if (failing.menu.file_name == "nights") write_file_bytes(folder / "nights", failing.file_bytes);
    const ProgramRun run = run_menu_chart(folder, failing.menu);
    EXPECT_EQ(run.status, 1) << failing.what << "\n" << run.output;
    // The line break before and " in " after tie the match to a report line that starts with the
    // message.
    EXPECT_NE(run.output.find(std::string("\n") + failing.message + " in "), std::string::npos)
        << failing.what << "\n"
        << run.output;
    EXPECT_NE(run.output.find("\nHit any key to return to system\n"), std::string::npos)
        << failing.what;
    // The search starts at the file name prompt, because the banner shown before it is expected.
    EXPECT_EQ(run.output.find("\fKestavo", run.output.find("Filename to Graph")), std::string::npos)
        << failing.what << ": the banner came back";
  }
}

TEST(ChartFailures, ShortOrUnreadableFileOnlyEndsTheNights) {
  // Each file holds fewer nights than the 5 asked for: none before the Ctrl-Z, two before it, or
  // just blanks.
  for (const std::string& bytes :
       {std::string("\x1a") + nights_file(3, {}),  // Ctrl-Z first
        nights_file(2, {}) + "\x1a" + nights_file(3, {}), std::string("   \r\n  ")}) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / "nights", bytes);
    const ProgramRun run = run_menu_chart(folder, {.file_name = "nights", .nights = "5"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Hit any key"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\fKestavo", run.output.find("Enter Graph Label")), std::string::npos)
        << "the banner again after the chart";
    EXPECT_TRUE(std::filesystem::exists(folder / chart_png));
  }
}

}  // namespace
