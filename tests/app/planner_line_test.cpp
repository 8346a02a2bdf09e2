// The planner's commands on the command line: their values, their refusals, and --help that
// names every option the parser takes.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "base/utf8.h"

namespace {

using namespace std::chrono;

// Mixes both ways of giving a value in one command line, after the subcommand. The expectations
// also cover the conversions: degrees with minutes, a compass letter, a percentage and a length in
// hours.
TEST(PlannerLine, NightsOptionsGiveTheirValues) {
  const CommandLine line = parse_command_line(
      {"nights", "--lat", "51°30'N", "--long=104.99W", "--height", "1609", "--tz",
       "America/Denver", "--name", "Back yard", "--from", "2026-07-01", "--nights=31", "--format",
       "ics", "--dark-below", "-15", "--moon-rule", "below:25", "--min-dark", "2.5", "--output",
       "dark.ics", "--ephemeris", "precise"});
  ASSERT_EQ(line.error, "");
  EXPECT_EQ(line.command, Command::nights);
  const PlannerLine& planner = line.planner;
  // 30 minutes of arc are half a degree, so 51°30'N reads as 51.5.
  EXPECT_DOUBLE_EQ(*planner.latitude, 51.5);
  // West is negative, so the letter W turns 104.99 into -104.99.
  EXPECT_DOUBLE_EQ(*planner.longitude, -104.99);
  EXPECT_DOUBLE_EQ(*planner.height, 1609);
  ASSERT_TRUE(planner.zone.has_value());
  EXPECT_EQ(zone_name(*planner.zone), "America/Denver");
  EXPECT_EQ(*planner.name, "Back yard");
  EXPECT_EQ(*planner.from, 2026y / July / 1);
  EXPECT_EQ(planner.nights, 31);
  EXPECT_EQ(planner.format, PlanFormat::ics);
  EXPECT_DOUBLE_EQ(planner.rule.dark_below, -15);
  // A percentage replaces the default rule that the moon must be down, so the flag has to be
  // cleared as well as the limit set.
  EXPECT_FALSE(planner.rule.moon_rule.moon_down);
  EXPECT_DOUBLE_EQ(planner.rule.moon_rule.below_percent, 25);
  // The option takes hours and the rule keeps minutes: 2.5 times 60 is 150.
  EXPECT_EQ(planner.rule.min_dark, 150min);
  EXPECT_EQ(planner.output, "dark.ics");
}

// Place, zone and first night stay empty when not given, while the number of nights, the format
// and the darkness rule start with usable values.
TEST(PlannerLine, DefaultsWhenNothingIsGiven) {
  const CommandLine nights = parse_command_line({"nights"});
  ASSERT_EQ(nights.error, "");
  // One expectation for three optionals: it fails as soon as one of them holds a value.
  EXPECT_FALSE(nights.planner.latitude || nights.planner.zone || nights.planner.from);
  EXPECT_EQ(nights.planner.nights, 1);
  EXPECT_EQ(nights.planner.format, PlanFormat::table);
  EXPECT_DOUBLE_EQ(nights.planner.rule.dark_below, -18);
  EXPECT_TRUE(nights.planner.rule.moon_rule.moon_down);
  EXPECT_EQ(nights.planner.rule.min_dark, 60min);
  const CommandLine now = parse_command_line({"now", "--at", "2026-12-01T22:30Z", "-h"});
  ASSERT_EQ(now.error, "");
  EXPECT_EQ(now.command, Command::now);
  EXPECT_TRUE(now.help);
  ASSERT_TRUE(now.planner.at.has_value());
  EXPECT_EQ(now.planner.at->time_of_day, 22h + 30min);
  // The Z at the end of the time means UTC, hence an offset of zero that is present rather than
  // left out.
  EXPECT_EQ(now.planner.at->offset, 0min);
}

// The error must quote the argument with the user's own joining, --lat=N95 with the equals sign
// and --lat fifty with the blank, and must also hold a phrase from the reason.
TEST(PlannerLine, BadValuesAreNamedAsTypedWithWhatIsAccepted) {
  struct Case {
    std::vector<std::string> arguments;
    const char* as_typed;
    const char* reason;
  };
  // Besides bad values, the table holds options used with the wrong command: --at is taken by now,
  // --from by nights, and --summary is refused even when it stands before the subcommand. The -1
  // after --min-dark must be read as a value, so that it fails on its range and not as an unknown
  // option.
  const Case cases[] = {
      {{"nights", "--lat", "fifty"}, "--lat fifty", "use 51.5"},
      {{"nights", "--lat=N95"}, "--lat=N95", "out of range"},
      {{"nights", "--long", "51.5N"}, "--long 51.5N", "as a longitude"},
      {{"nights", "--height", "high"}, "--height high", "metres"},
      {{"nights", "--tz", "Mars/Olympus"}, "--tz Mars/Olympus", "IANA"},
      {{"nights", "--from", "2026-02-30"}, "--from 2026-02-30", "no day of the calendar"},
      {{"nights", "--nights", "0"}, "--nights 0", "1 to 366"},
      {{"nights", "--nights", "3.5"}, "--nights 3.5", "whole number"},
      {{"nights", "--format", "xml"}, "--format xml", "table, csv, json, ics or html"},
      {{"nights", "--dark-below", "5"}, "--dark-below 5", "-90 to 0"},
      {{"nights", "--moon-rule", "up"}, "--moon-rule up", "below:PERCENT"},
      {{"nights", "--moon-rule", "below:0"}, "--moon-rule below:0", "below:PERCENT"},
      {{"nights", "--moon-rule", "below:120"}, "--moon-rule below:120", "below:PERCENT"},
      {{"nights", "--min-dark", "-1"}, "--min-dark -1", "0 to 24"},
      {{"nights", "--ephemeris", "model"}, "--ephemeris model", "precise ephemeris only"},
      {{"nights", "--output="}, "--output=", "no value"},
      {{"now", "--at", "22:30"}, "--at 22:30", "YYYY-MM-DDTHH:MM"},
      {{"now", "--from", "2026-12-01"}, "--from", "unknown argument"},
      {{"nights", "--at", "2026-12-01T22:00"}, "--at", "unknown argument"},
      {{"nights", "extra"}, "extra", "unknown argument"},
      {{"--summary", "nights"}, "--summary", "belongs to the dialogue"},
      {{"nights", "--today", "2026-12-01"}, "--today", "unknown argument"},
      {{"now", "--lat"}, "--lat", "no value after"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse_command_line(c.arguments);
    EXPECT_NE(line.error.find(c.as_typed), std::string::npos) << c.as_typed << ": " << line.error;
    EXPECT_NE(line.error.find(c.reason), std::string::npos) << c.as_typed << ": " << line.error;
    EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
  }
}

// The options a help text's usage lines name: every "--word" before the first blank line of
// descriptions.
std::vector<std::string> usage_options(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    // Seven blanks are the width of "Usage: ", so continuation lines aligned under it still count;
    // the first other line, an empty one included, ends the search.
    if (!line.starts_with("Usage:") && !line.starts_with("       ")) break;
    // The name runs from after the bracket to the first blank, bracket, equals sign or bar:
    // "[--lat DEG]" gives "--lat". An option that does not directly follow an opening bracket is
    // not collected.
    for (std::size_t at = line.find("[--"); at != std::string::npos; at = line.find("[--", at + 1))
      options.push_back(line.substr(at + 1, line.find_first_of(" ]=|", at + 1) - at - 1));
  }
  return options;
}

// Ties the help texts to the parser: an option named in a usage line but unknown to the parser
// fails here.
TEST(PlannerLine, EachHelpNamesOptionsTheParserTakesWithin80Columns) {
  struct Case {
    Command command;
    std::vector<std::string> before;  // the subcommand
    std::size_t options;              // how many the usage lines name
  };
  // The counts must change whenever a usage line gains or loses a bracketed option. They also keep
  // the loop over the options from passing with nothing to check.
  const Case cases[] = {{Command::dialogue, {}, 6}, {Command::nights, {"nights"}, 16},
                        {Command::now, {"now"}, 9}};
  for (const Case& c : cases) {
    const std::string help = usage_text(c.command);
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(character_count(line), 80u) << line;
    const std::vector<std::string> options = usage_options(help);
    EXPECT_EQ(options.size(), c.options) << help;
    // Each option is tried alone, without a value, so one that needs a value may still be refused
    // for that; only "unknown argument" counts as a failure.
    for (const std::string& option : options) {
      std::vector<std::string> arguments = c.before;
      arguments.push_back(option);
      const CommandLine line = parse_command_line(arguments);
      EXPECT_EQ(line.error.find("unknown argument"), std::string::npos) << option << ": " << line.error;
    }
    const std::vector<std::string> asking = [&] {
      std::vector<std::string> arguments = c.before;
      arguments.push_back("--help");
      return arguments;
    }();
    // Asking for help must keep the subcommand, since usage_text() picks its text by the command.
    const CommandLine line = parse_command_line(asking);
    EXPECT_TRUE(line.help);
    EXPECT_EQ(line.command, c.command);
  }
}

}  // namespace
