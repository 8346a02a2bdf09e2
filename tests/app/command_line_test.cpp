// Reading the command line: the values of the options and the bad ones.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/run_program.h"

namespace {

// Every option here is joined to its value by an equals sign. 2000-02-29 is a real date because a
// century year divisible by 400 is a leap year.
TEST(CommandLine, OptionsGiveTheirValues) {
  const CommandLine line = parse_command_line(
      {"--today=2000-02-29", "--display=window", "--save-chart=out/chart.png", "--display=none",
       "--summary"});
  ASSERT_TRUE(line.error.empty()) << line.error;
  // An assertion that ends the test, so that the optional is not read while empty.
  ASSERT_TRUE(line.today.has_value());
  EXPECT_EQ(line.today->year, 2000);
  EXPECT_EQ(line.today->month, 2);
  EXPECT_EQ(line.today->day, 29);
  EXPECT_EQ(line.display.choice, DisplayChoice::none);  // the last one counts
  EXPECT_EQ(line.display.save_chart_path, "out/chart.png");
  EXPECT_TRUE(line.summary);
  EXPECT_FALSE(line.help);
  EXPECT_FALSE(line.version);
}

// The date stays empty rather than taking the clock's, so a caller can tell that none was given.
TEST(CommandLine, NothingGivenMeansTheDefaults) {
  const CommandLine line = parse_command_line({});
  EXPECT_TRUE(line.error.empty());
  EXPECT_FALSE(line.today.has_value());
  EXPECT_EQ(line.display.choice, DisplayChoice::automatic);
  EXPECT_TRUE(line.display.save_chart_path.empty());
  EXPECT_FALSE(line.summary);
}

// Each value gets its own parse, since in one command line a later --display would replace the
// earlier ones.
TEST(CommandLine, EachDisplayChoice) {
  EXPECT_EQ(parse_command_line({"--display=auto"}).display.choice, DisplayChoice::automatic);
  EXPECT_EQ(parse_command_line({"--display=window"}).display.choice, DisplayChoice::window);
  EXPECT_EQ(parse_command_line({"--display=terminal"}).display.choice, DisplayChoice::terminal);
  EXPECT_EQ(parse_command_line({"--display=none"}).display.choice, DisplayChoice::none);
}

// The chart path starts with two dashes and holds a blank, yet it must be taken as a value. The -h
// after it shows that parsing goes on at the right argument.
TEST(CommandLine, AValueMayFollowItsOptionAsTheNextArgument) {
  const CommandLine line = parse_command_line(
      {"--today", "2026-12-23", "--display", "terminal", "--save-chart", "--odd name.png", "-h"});
  ASSERT_TRUE(line.error.empty()) << line.error;
  ASSERT_TRUE(line.today.has_value());
  EXPECT_EQ(line.today->year, 2026);
  EXPECT_EQ(line.today->month, 12);
  EXPECT_EQ(line.today->day, 23);
  EXPECT_EQ(line.display.choice, DisplayChoice::terminal);
  EXPECT_EQ(line.display.save_chart_path, "--odd name.png");  // taken whatever it looks like
  EXPECT_TRUE(line.help);
}

// Each entry is one bad use, of one or two arguments: impossible dates (1900 is no leap year,
// April has 30 days), wrong shapes, wrong letter case, empty or absent values and unknown words.
TEST(CommandLine, BadArgumentsAreNamed) {
  const std::vector<std::vector<std::string>> cases = {
      {"--today=1900-02-29"}, {"--today=2023-04-31"}, {"--today=0000-01-01"},
      {"--today=20230101"},   {"--today=2023-01-1x"}, {"--display=Window"},
      {"--save-chart="},      {"--helpme"},           {"-x"},
      {"extra"},              {"--todays=2023-01-01"}, {"--today", "2023-02-30"},
      {"--display", "big"},   {"--save-chart", ""},   {"--today"},
      {"--display"},          {"--summary=yes"}};
  for (const auto& bad : cases) {
    // A valid option goes first, so the error must also be found beyond the first argument.
    std::vector<std::string> arguments = {"--version"};
    arguments.insert(arguments.end(), bad.begin(), bad.end());
    const CommandLine line = parse_command_line(arguments);
    // Two arguments are looked for with one blank between them, so an empty value leaves
    // "--save-chart " with the blank at its end.
    std::string as_typed = bad[0];
    if (bad.size() > 1) as_typed += " " + bad[1];
    EXPECT_NE(line.error.find(as_typed), std::string::npos) << as_typed << ": " << line.error;
  }
}

// The result is either empty or a single line that starts with the path as given and ends with the
// reason.
TEST(SaveChartFolderError, NamesAFolderTheChartCannotGoInto) {
  const std::filesystem::path folder = fresh_test_folder();
  write_file_bytes(folder / "plain.txt", "x");
  std::filesystem::create_directory(folder / "charts");
  struct Case {
    const char* what;
    std::filesystem::path path;
    std::string error_ends;  // empty: no error
  };
  // The paths cover a folder that is there, no folder part at all, one that is missing, a file in
  // the folder's place and a folder in the chart's place.
  const Case cases[] = {
      {"a folder that exists", folder / "charts" / "a.png", ""},
      {"the current folder", "chart.png", ""},
      {"a missing folder", folder / "missing" / "a.png",
       "the folder " + (folder / "missing").string() + " does not exist"},
      {"through a plain file", folder / "plain.txt" / "a.png", "plain.txt is not a folder"},
      {"a folder itself", folder / "charts", "it is a folder"},
  };
  for (const Case& c : cases) {
    const std::string error = save_chart_folder_error(c.path.string());
    // Success needs its own check, because ends_with() is true of every text when the ending is
    // empty.
    if (c.error_ends.empty()) {
      EXPECT_EQ(error, "") << c.what;
      continue;
    }
    EXPECT_TRUE(error.starts_with("cannot save the chart as " + c.path.string() + ": "))
        << c.what << ": " << error;
    EXPECT_TRUE(error.ends_with(c.error_ends)) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
  }
}

}  // namespace
