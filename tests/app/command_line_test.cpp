// Reading the command line: the values of the options and the bad ones.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OptionsGiveTheirValues) {
  const CommandLine line = parse_command_line(
      {"--today=2000-02-29", "--display=window", "--save-chart=out/chart.png", "--display=none",
       "--summary"});
  ASSERT_TRUE(line.error.empty()) << line.error;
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

TEST(CommandLine, NothingGivenMeansTheDefaults) {
  const CommandLine line = parse_command_line({});
  EXPECT_TRUE(line.error.empty());
  EXPECT_FALSE(line.today.has_value());
  EXPECT_EQ(line.display.choice, DisplayChoice::automatic);
  EXPECT_TRUE(line.display.save_chart_path.empty());
  EXPECT_FALSE(line.summary);
}

TEST(CommandLine, EachDisplayChoice) {
  EXPECT_EQ(parse_command_line({"--display=auto"}).display.choice, DisplayChoice::automatic);
  EXPECT_EQ(parse_command_line({"--display=window"}).display.choice, DisplayChoice::window);
  EXPECT_EQ(parse_command_line({"--display=terminal"}).display.choice, DisplayChoice::terminal);
  EXPECT_EQ(parse_command_line({"--display=none"}).display.choice, DisplayChoice::none);
}

TEST(CommandLine, BadArgumentsAreNamed) {
  for (const char* bad : {"--today=1900-02-29", "--today=2023-04-31", "--today=0000-01-01",
                          "--today=20230101", "--today=2023-01-1x", "--display=Window",
                          "--save-chart=", "--helpme", "-h", "extra", "--summary=yes"}) {
    const CommandLine line = parse_command_line({"--version", bad});
    EXPECT_NE(line.error.find(bad), std::string::npos) << bad << ": " << line.error;
  }
}

}  // namespace
