// The dark-hours table of --summary, end to end: a winter month at London and the polar months
// at Tromso against the expected tables, lines checked by hand against the report's own printed
// times, and the report without --summary unchanged.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/report_session.h"
#include "tests/support/run_program.h"

namespace {

// Regenerates the expected tables from the program instead of comparing, when set.
const bool update_fixtures = std::getenv("KESTAVO_UPDATE_FIXTURES") != nullptr;

const std::string london = site_file("London", "51.5", "-0.12", "0");
const std::string tromso = site_file("Tromso", "69.6", "18.9", "1");

constexpr std::string_view table_start = "\nDark hours (";

struct SummaryRun {
  std::string report_pass;  // from the pass's clearing to the chart's
  std::string file;         // the report file's bytes
  int status = -1;
};

// A new case of the given number of nights from the start date (year,month,day) on CGA, with
// or without --summary; the chart is dismissed with Enter.
SummaryRun report_run(const std::string& site, const std::string& start, int nights,
                      bool summary) {
  const std::filesystem::path folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", site);
  std::vector<std::string> arguments = {"--today=2026-12-01", "--display=none"};
  if (summary) arguments.push_back("--summary");
  std::vector<std::string> replies = {"c", "", "", std::to_string(nights)};
  if (nights >= 1) replies.insert(replies.end(), {"n", start});
  replies.push_back("");
  const ProgramRun run = run_program(arguments, script(replies), folder, 120);
  const std::size_t clearing = run.output.find('\f');
  const std::size_t chart = run.output.find('\f', clearing + 1);
  SummaryRun result;
  if (clearing != std::string::npos) result.report_pass = run.output.substr(clearing, chart - clearing);
  result.file = read_file_bytes(folder / "SUN.TWI");
  result.status = run.status;
  return result;
}

// The table: from its empty line to the end of the report pass.
std::string table_of(const std::string& pass) {
  const std::size_t at = pass.find(table_start);
  return at == std::string::npos ? std::string() : pass.substr(at);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', at)) {
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The table's line of the date.
std::string line_of(const std::string& table, const std::string& date) {
  for (const std::string& line : lines_of(table))
    if (line.starts_with(date)) return line;
  return "";
}

// "HH:MM" of a clock line of the report's sun section: "  Sets ... 3 : 56  p.m." is 15:56.
std::string clock_of(const std::string& block, const std::string& label) {
  const std::size_t at = block.find(label);
  if (at == std::string::npos) return "";
  int hours = 0, minutes = 0;
  char half = ' ';
  std::sscanf(block.c_str() + at + label.size(), "%d : %d %c", &hours, &minutes, &half);
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d", ((half == 'p' ? hours + 12 : hours) % 24 + 24) % 24,
                minutes);
  return text;
}

// What the table's sunset and dark columns must show for a night's sun section.
std::string sun_columns(const std::string& sun_block) {
  const std::string sunset = sun_block.find("  Sets ") == std::string::npos
                                 ? "none  "
                                 : clock_of(sun_block, "  Sets .......................") + " ";
  std::string dark;
  if (sun_block.find("(Twilight continues all night)") != std::string::npos)
    dark = "no astronomical darkness";
  else if (sun_block.find("(Dark all night)") != std::string::npos)
    dark = "dark all night          ";
  else
    dark = clock_of(sun_block, "  Twilight ends ..............") + " to " +
           clock_of(sun_block, "  Twilight begins ............") + "          ";
  return sunset + "  " + dark;
}

// Every night's sunset and dark window in the table are the report's printed times, and the
// moon up or down all night where the report says so (with no darkness the moon shows "-").
void expect_agreement_with_report(const std::string& pass, const std::string& table) {
  const std::vector<std::string> lines = lines_of(table);
  std::size_t night = 0;
  for (std::size_t at = pass.find("\nSun "); at < pass.find(table_start);
       at = pass.find("\nSun ", at + 1), ++night) {
    ASSERT_LT(3 + night, lines.size());
    const std::string& line = lines[3 + night];
    const std::size_t moon = pass.find("\nMoon\n", at);
    const std::string sun_block = pass.substr(at, moon - at);
    const std::string moon_block = pass.substr(moon, pass.find("\nSun ", moon) - moon);
    EXPECT_EQ(line.substr(12, 32), sun_columns(sun_block)) << line;
    if (line.find("no astronomical darkness") != std::string::npos) {
      EXPECT_EQ(line.substr(46, 2), "- ") << line;
      continue;
    }
    EXPECT_EQ(moon_block.find("(Moon stays up all night)") != std::string::npos,
              line.find("moon up all night") != std::string::npos) << line;
    EXPECT_EQ(moon_block.find("(Moon stays down all night)") != std::string::npos,
              line.find("moon down all night") != std::string::npos) << line;
  }
  EXPECT_EQ(lines.size(), 3 + night + 1);  // the heads, the nights, what the mark means
}

// The run with the table, its table against the expected one, and the same run without
// --summary: the same report pass up to the table and the same file.
std::string checked_table(const std::string& site, const std::string& start, int nights,
                          const std::string& fixture) {
  const SummaryRun with = report_run(site, start, nights, true);
  const SummaryRun without = report_run(site, start, nights, false);
  EXPECT_EQ(with.status, 0);
  const std::string table = table_of(with.report_pass);
  EXPECT_FALSE(table.empty()) << with.report_pass;
  EXPECT_EQ(without.report_pass + table, with.report_pass);
  EXPECT_EQ(table_of(without.report_pass), "");
  EXPECT_EQ(without.file, with.file);
  const std::string path = "e2e/report_summary/" + fixture;
  if (update_fixtures)
    write_file_bytes(std::filesystem::path(KESTAVO_SOURCE_DIR) / "tests" / path, table);
  else
    EXPECT_EQ(table, read_fixture(path)) << path;
  for (const std::string& line : lines_of(table)) EXPECT_LE(line.size(), 80u) << line;
  expect_agreement_with_report(with.report_pass, table);
  return table;
}

std::size_t marked_nights(const std::string& table) {
  std::size_t marked = 0;
  for (const std::string& line : lines_of(table))
    if (line.ends_with(" *")) ++marked;
  return marked;
}

// A line of the table checked by hand against the report's printed times of the same run.
struct CheckedLine {
  const char* date;
  const char* line;
};

void expect_lines(const std::string& table, const std::vector<CheckedLine>& checked) {
  for (const CheckedLine& c : checked) EXPECT_EQ(line_of(table, c.date), c.line) << c.date;
}

TEST(ReportSummary, DecemberAtLondon) {
  const std::string table = checked_table(london, "2026,12,1", 31, "london_december_2026.txt");
  expect_lines(table, {
      // Sets 3 : 56 p.m., Twilight ends 5 : 57 p.m., begins 5 : 45 a.m. (11:48 dark); the
      // waning moon rises 12 : 22 a.m. (5:23 of it): 6:25 moonless.
      {"2026-12-01", "2026-12-01  15:56   17:57 to 05:45            00:22 to 05:45           6:25"},
      // Twilight 5 : 56 p.m. to 5 : 56 a.m. (12:00); the young moon sets 6 : 51 p.m. (0:55
      // of it): 11:05 moonless.
      {"2026-12-12", "2026-12-12  15:52   17:56 to 05:56            17:56 to 18:51          11:05"},
      // Twilight 5 : 57 p.m. to 6 : 1 a.m. (12:04); the moon sets 2 : 15 a.m. (8:18 of it).
      {"2026-12-18", "2026-12-18  15:53   17:57 to 06:01            17:57 to 02:15           3:46"},
      // Twilight 6 : 4 p.m. to 6 : 5 a.m. (12:01); the moon rises 12 : 44 a.m. (5:21 of it).
      {"2026-12-30", "2026-12-30  16:01   18:04 to 06:05            00:44 to 06:05           6:40"},
      // Twilight 5 : 56 p.m. to 5 : 51 a.m.; the moon rises 6 : 42 a.m., after the dark.
      {"2026-12-06", "2026-12-06  15:54   17:56 to 05:51            down while dark         11:55 *"},
  });
  // The moon is down through the dark from Dec 6 to Dec 11; those six nights and Dec 5
  // (11:32) are the best 7 of 31.
  EXPECT_EQ(marked_nights(table), 7u);
}

TEST(ReportSummary, PolarNightAtTromso) {
  const std::string table = checked_table(tromso, "2026,12,1", 30, "tromso_december_2026.txt");
  // Every night "(Sun stays down all night)", so no sunset.
  expect_lines(table, {
      // Twilight ends 5 : 6 p.m., begins 6 : 5 a.m. (12:59); the moon rises 11 : 45 p.m.
      {"2026-12-01", "2026-12-01  none    17:06 to 06:05            23:45 to 06:05           6:39"},
      // Twilight 4 : 56 p.m. to 6 : 24 a.m. (13:28); the moon sets 5 : 6 p.m. (0:10 of it):
      // 13:18, the last of the best 7 of 30.
      {"2026-12-13", "2026-12-13  none    16:56 to 06:24            16:56 to 17:06          13:18 *"},
      // "(Moon stays up all night)".
      {"2026-12-20", "2026-12-20  none    16:57 to 06:31            moon up all night        0:00"},
      // "(Moon stays down all night)": the whole dark window 5 : 1 p.m. to 6 : 13 a.m.
      {"2026-12-05", "2026-12-05  none    17:01 to 06:13            moon down all night     13:12"},
  });
  EXPECT_EQ(marked_nights(table), 7u);
}

TEST(ReportSummary, MidnightSunAtTromso) {
  const std::string table = checked_table(tromso, "2026,6,1", 30, "tromso_june_2026.txt");
  // Checked by hand: every night "(Sun stays up all night)" and "(Twilight continues all
  // night)": no darkness, so no night is marked.
  for (const char* date : {"2026-06-01", "2026-06-21", "2026-06-30"})
    EXPECT_EQ(line_of(table, date),
              std::string(date) + "  none    no astronomical darkness  -                        0:00");
  EXPECT_EQ(marked_nights(table), 0u);
}

TEST(ReportSummary, DatesRunThroughTheCalendarWhileDayLabelsCountOn) {
  struct Case {
    const char* start;
    std::vector<std::string> dates;
    std::vector<std::string> day_labels;
  };
  const Case cases[] = {
      {"2026,12,30", {"2026-12-30", "2026-12-31", "2027-01-01"}, {"30", "31", "32"}},
      {"2028,2,28", {"2028-02-28", "2028-02-29", "2028-03-01"}, {"28", "29", "30"}},
  };
  for (const Case& c : cases) {
    const SummaryRun run = report_run(london, c.start, 3, true);
    const std::vector<std::string> lines = lines_of(table_of(run.report_pass));
    ASSERT_EQ(lines.size(), 7u) << c.start;  // empty line, title, heads, 3 nights, mark
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(lines[3 + i].starts_with(c.dates[i])) << lines[3 + i];
      EXPECT_NE(run.report_pass.find("\nSun  " + c.day_labels[i] + " \n"), std::string::npos);
    }
  }
}

TEST(ReportSummary, NoNightNoTable) {
  const SummaryRun run = report_run(london, "2026,12,1", -1, true);
  EXPECT_EQ(table_of(run.report_pass), "");
  EXPECT_EQ(run.file, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
