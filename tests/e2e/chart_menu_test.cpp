// The chart reached from the case menu: the listing, the three questions, and the pixels of
// charts of files written for the purpose, saved as PNG when the chart's wait begins.
#include <cmath>
#include <set>

#include "tests/e2e/chart_run.h"

namespace {

int rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

struct Charted {
  ProgramRun run;
  SavedChart chart;
};

Charted chart_file(const std::string& file_bytes, MenuChart menu) {
  const auto folder = fresh_test_folder();
  if (menu.file_name.empty()) menu.file_name = "nights";
  write_file_bytes(folder / std::string(menu.file_name), file_bytes);
  Charted charted{run_menu_chart(folder, menu), {}};
  EXPECT_EQ(charted.run.status, 0) << charted.run.output;
  const ScreenMode mode = menu.display == "E" ? ScreenMode::ega : ScreenMode::cga;
  if (std::filesystem::exists(folder / chart_png))
    charted.chart = read_saved_chart(folder / chart_png, mode);
  else
    ADD_FAILURE() << "no chart saved";
  return charted;
}

std::vector<int> lines_every(double width, int count) {
  std::vector<int> columns;
  for (int night = 1; night <= count; ++night) columns.push_back(rounded(night * width));
  return columns;
}

// Which character cells of a row hold any lit pixel.
std::vector<int> lit_cells_of_row(const SavedChart& chart, int row, int cell_height) {
  std::vector<int> cells;
  for (int column = 1; column <= 80; ++column) {
    bool lit = false;
    for (int y = (row - 1) * cell_height; y < row * cell_height && !lit; ++y)
      for (int x = (column - 1) * 8; x < column * 8 && !lit; ++x) lit = value_at(chart, x, y) != 0;
    if (lit) cells.push_back(column);
  }
  return cells;
}

bool any_lit(const SavedChart& chart, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (value_at(chart, x, y) != 0) return true;
  return false;
}

TEST(ChartFromMenu, ListsTheFolderAsksItsQuestionsAndCharts) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "night5", nights_file(5, {.day_label = 1}));
  const ProgramRun run =
      run_menu_chart(folder, {.file_name = "night5", .nights = "", .label = "Five nights"});
  ASSERT_EQ(run.status, 0) << run.output;

  // From the clearing of the screen to the chart: the listing (its folder line and free space
  // vary), the default name and the three questions with their replies.
  const std::size_t start = run.output.find('\f', run.output.find("(C or E)"));
  ASSERT_NE(start, std::string::npos) << run.output;
  std::string dialogue = run.output.substr(start + 1);
  dialogue = dialogue.substr(0, dialogue.find("Enter Graph Label ? Five nights\n") + 32);
  // The folder's path, broken after every 80 characters like any long console line.
  const std::size_t path_end = dialogue.find("\n.           <DIR>");
  ASSERT_NE(path_end, std::string::npos) << dialogue;
  std::string path = dialogue.substr(0, path_end);
  for (std::size_t at = 80; at < path.size(); at += 81) EXPECT_EQ(path[at], '\n') << path;
  std::erase(path, '\n');
  EXPECT_EQ(path, folder.string());
  dialogue.replace(0, path_end, "<folder>");
  const std::size_t free_end = dialogue.find(" Bytes free");
  ASSERT_NE(free_end, std::string::npos) << dialogue;
  const std::size_t free_start = dialogue.rfind('\n', free_end) + 1;
  dialogue.replace(free_start, free_end - free_start, "<free>");
  EXPECT_EQ(dialogue, read_fixture("e2e/chart_menu/dialogue.txt"));

  const SavedChart chart = read_saved_chart(folder / chart_png, ScreenMode::cga);
  EXPECT_EQ(full_height_columns(chart, 180), lines_every(120, 5));
  // Row 24: the label of 11 characters from column 34 (its blank at 38 shows nothing), and the
  // day numbers 1 to 5, each in the cell left of its night's line, where the label is not.
  EXPECT_EQ(lit_cells_of_row(chart, 24, 8),
            (std::vector<int>{15, 30, 34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 45, 60, 75}));
}

TEST(ChartFromMenu, EmptyFileNameChartsSunTwi) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SUN.TWI", nights_file(3, {}));
  write_file_bytes(folder / "other", "");
  const ProgramRun run = run_menu_chart(folder, {.file_name = ""});
  ASSERT_EQ(run.status, 0) << run.output;
  const SavedChart chart = read_saved_chart(folder / chart_png, ScreenMode::cga);
  EXPECT_NE(run.output.find("Filename to Graph = ? \n"), std::string::npos) << run.output;
  EXPECT_EQ(full_height_columns(chart, 180), lines_every(200, 3));
}

TEST(ChartFromMenu, OneNight) {
  const Charted charted = chart_file(nights_file(1, {.day_label = 15}), {});
  const SavedChart& chart = charted.chart;
  EXPECT_EQ(full_height_columns(chart, 180), std::vector<int>{600});
  // Its hour marks, once, at 600 - 150 + 6: the 4 p.m. mark's bottom row on y = 0, the 8 a.m.
  // mark standing on the bottom row of the chart.
  EXPECT_EQ(value_at(chart, 456, 0), 1);
  EXPECT_EQ(value_at(chart, 455, 0), 0);
  EXPECT_EQ(value_at(chart, 456, 180), 1);  // the foot of the 8's lower ring
  EXPECT_EQ(value_at(chart, 455, 180), 1);
  EXPECT_EQ(value_at(chart, 456, 175), 1);  // and its top
  EXPECT_FALSE(any_lit(chart, 0, 170, 440, 180)) << "no other marks";
}

TEST(ChartFromMenu, TwoNightsOnEga) {
  // Twilight lines off the hour rows, so that the second night's do not cross the first's ticks.
  const ReportLineValues night = {.day_label = 4, .twilight_end_pm = 7.5, .twilight_begin_am = 5.5};
  const Charted charted = chart_file(nights_file(2, night), {.display = "E"});
  const SavedChart& chart = charted.chart;
  EXPECT_EQ(full_height_columns(chart, 300), (std::vector<int>{300, 600}));
  for (const int line : {300, 600}) {
    EXPECT_EQ(value_at(chart, line, 10), 4) << "night line";
    for (int hour = 0; hour <= 16; ++hour)  // short ticks every 18.75 pixels down to 300
      for (int x = line + 1; x <= line + 5; ++x)
        EXPECT_EQ(value_at(chart, x, rounded(hour * 18.75)), 2) << line << " hour " << hour;
    const int mark_x = line - 75 + 6;          // 231 and 531
    EXPECT_EQ(value_at(chart, mark_x, 0), 2);  // 4 p.m.: the 4's stem on row 0
    std::vector<int> left_of_5;                // 5 p.m. at 18.75, standing on row 19
    for (int y = 14; y <= 19; ++y) left_of_5.push_back(value_at(chart, mark_x - 2, y));
    EXPECT_EQ(left_of_5, (std::vector<int>{2, 2, 2, 0, 2, 0})) << line;
  }
  // Day numbers stand on the row 310: 4 under the first night, 5 under the second.
  for (const int line : {300, 600}) {
    EXPECT_TRUE(any_lit(chart, line - 5, 310, line + 3, 310)) << line;
    EXPECT_TRUE(any_lit(chart, line - 5, 305, line + 3, 305)) << line;
    EXPECT_FALSE(any_lit(chart, line - 5, 311, line + 5, 349)) << line;
    EXPECT_FALSE(any_lit(chart, line - 5, 301, line + 5, 304)) << line;
  }
}

TEST(ChartFromMenu, ThirtyNightsOnCga) {
  const Charted charted = chart_file(nights_file(30, {.day_label = 15}), {});
  const SavedChart& chart = charted.chart;
  EXPECT_EQ(full_height_columns(chart, 180), lines_every(20, 30));
  for (const int y : {22, 56, 124, 158}) {  // night 1's long ticks, from 18.3 (18) to 20
    EXPECT_EQ(value_at(chart, 17, y), 0) << y;
    EXPECT_EQ(value_at(chart, 18, y), 1) << y;
    EXPECT_EQ(value_at(chart, 19, y), 1) << y;
  }
  for (int x = 0; x <= 600; ++x) EXPECT_EQ(value_at(chart, x, 90), 1) << x;  // midnight
}

TEST(ChartFromMenu, SunsetAndSunriseOnCga) {
  const Charted charted = chart_file(nights_file(30, {.sunset_pm = 5.5, .sunrise_am = 6.5}), {});
  const std::vector<std::string> ellipse = {".###.", "#.#.#", "#.#.#", "#.#.#", ".###."};
  for (const int x : {100, 340}) {
    for (const int centre_y : {17, 163}) {
      for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
          EXPECT_EQ(value_at(charted.chart, x - 2 + column, centre_y - 2 + row),
                    ellipse[row][column] == '#' ? 1 : 0)
              << x << "," << centre_y << " row " << row << " column " << column;
    }
  }
}

TEST(ChartFromMenu, MoonBarsOnEga) {
  const std::string file = report_file({
      report_line({.day_label = 5, .moon_event_mark = "  S", .moon_event_time = 10.5}),
      report_line({.day_label = 6,
                   .moon_event_mark = "  R",
                   .moon_event_time = 2,
                   .moon_event_half = " a.m."}),
  });
  const Charted charted = chart_file(file, {.display = "E"});
  const SavedChart& chart = charted.chart;
  auto moon_rows = [&](int x) {
    std::set<int> rows;
    for (int y = 0; y < 350; ++y)
      if (value_at(chart, x, y) == 7) rows.insert(y);
    return rows;
  };
  const std::set<int> setting = moon_rows(150);
  ASSERT_FALSE(setting.empty());
  EXPECT_EQ(*setting.begin(), 1);
  EXPECT_EQ(*setting.rbegin(), 122);
  EXPECT_EQ(setting.size(), 122u) << "drawn over the twilight line it crosses";
  const std::set<int> rising = moon_rows(450);
  ASSERT_FALSE(rising.empty());
  EXPECT_EQ(*rising.begin(), 188);
  EXPECT_EQ(*rising.rbegin(), 300);
  for (int x = 150; x <= 300; ++x) EXPECT_EQ(value_at(chart, x, 122), 7) << x;
  for (int x = 450; x <= 600; ++x) EXPECT_EQ(value_at(chart, x, 188), 7) << x;
}

TEST(ChartFromMenu, LabelIsCentredOnRow24) {
  struct Row {
    int length;
    int first_column;
  };
  for (const Row row : {Row{10, 35}, Row{11, 34}, Row{78, 1}}) {
    const std::string label(row.length, 'X');
    const Charted charted = chart_file(nights_file(3, {}), {.display = "E", .label = label});
    std::vector<int> cells;
    for (int column = row.first_column; column < row.first_column + row.length; ++column)
      cells.push_back(column);
    EXPECT_EQ(lit_cells_of_row(charted.chart, 24, 14), cells) << row.length;
  }
}

TEST(ChartFromMenu, FewerRecordsThanNights) {
  const Charted charted =
      chart_file(nights_file(10, {.day_label = 20}), {.display = "E", .nights = "12"});
  const SavedChart& chart = charted.chart;
  // Night 11's line stands without a mark; night 12 is not drawn at all.
  EXPECT_EQ(full_height_columns(chart, 300), lines_every(50, 11));
  for (int night = 1; night <= 11; ++night)
    EXPECT_EQ(any_lit(chart, night * 50 - 5, 305, night * 50 + 3, 310), night <= 10) << night;
  EXPECT_TRUE(any_lit(chart, 41, 0, 47, 0)) << "the first night's marks";
  EXPECT_FALSE(any_lit(chart, 551, 0, 639, 349)) << "no last night, so no marks at 594";
}

TEST(ChartFromMenu, FractionalAndNegativeNightCounts) {
  // 905 bytes: 10 records and a little more; about 59.7 pixels a night, 10 nights drawn and only
  // the first with its marks.
  const Charted partly = chart_file(nights_file(10, {}) + "     ", {});
  EXPECT_EQ(full_height_columns(partly.chart, 180), lines_every(600 / (905.0 / 90), 10));
  const int first_mark = rounded(600 / (905.0 / 90) * 0.75 + 6);
  EXPECT_EQ(value_at(partly.chart, first_mark, 0), 1);
  EXPECT_FALSE(any_lit(partly.chart, 597 - 15, 0, 597 - 8, 0)) << "no marks by the last night";

  const Charted typed = chart_file(nights_file(5, {}), {.nights = "2.5"});
  EXPECT_EQ(full_height_columns(typed.chart, 180), (std::vector<int>{240, 480}));

  for (const char* nights : {"-3", "0.5"}) {
    const Charted none = chart_file(nights_file(5, {}), {.nights = nights});
    EXPECT_EQ(value_at(none.chart, 0, 0), 1) << nights;
    EXPECT_FALSE(any_lit(none.chart, 1, 0, 639, 199)) << nights << ": no night";
  }
  const Charted half = chart_file(std::string(45, ' '), {});  // 0.5 nights from its length
  EXPECT_FALSE(any_lit(half.chart, 1, 0, 639, 199));
}

TEST(ChartFromMenu, ThreeDigitDayLabelsAreReadLikeTwoDigitOnes) {
  const ReportLineValues night = {.day_label = 97,
                                  .sunset_pm = 5.5,
                                  .sunrise_am = 6.5,
                                  .twilight_end_pm = 7.25,
                                  .twilight_begin_am = 4.75,
                                  .moon_event_mark = "  S",
                                  .moon_event_time = 1.5,
                                  .moon_event_half = " a.m."};
  const Charted charted = chart_file(nights_file(6, night), {.display = "E"});  // 97 to 102
  const SavedChart& chart = charted.chart;
  for (int night_index = 1; night_index <= 6; ++night_index) {
    const int x = night_index * 100;
    EXPECT_EQ(value_at(chart, x + 4, rounded(1.5 * 18.75)), 14)
        << "sunset of night " << night_index;
    EXPECT_EQ(value_at(chart, x + 4, rounded(14.5 * 18.75)), 14) << "sunrise " << night_index;
    EXPECT_EQ(value_at(chart, x - 20, rounded(3.2 * 18.75)), 1) << "twilight end " << night_index;
    EXPECT_EQ(value_at(chart, x - 20, rounded(12.7 * 18.75)), 1) << "twilight " << night_index;
    // The moon sets at 1.5 a.m. (1.5 read as one decimal, shifted to 13.5): up from the top.
    EXPECT_EQ(value_at(chart, x - 50, 2), 7) << "moon bar of night " << night_index;
    EXPECT_EQ(value_at(chart, x - 50, rounded(9.5 * 18.75)), 7) << night_index;
    EXPECT_EQ(value_at(chart, x - 50, rounded(9.5 * 18.75) + 1), 0) << night_index;
  }
  // The day numbers 97, 98, 99, then the first two digits of 100, 101 and 102.
  // The 0 starts 2 pixels right of the line, its sides on x and x + 3; the 1's stem 2 left.
  for (int night_index = 4; night_index <= 6; ++night_index) {
    const int x = night_index * 100;
    for (int y = 306; y <= 309; ++y) {
      EXPECT_EQ(value_at(chart, x, y), 2) << night_index << " y " << y;
      EXPECT_EQ(value_at(chart, x + 3, y), 2) << night_index << " y " << y;
    }
    for (int y = 305; y <= 310; ++y) EXPECT_EQ(value_at(chart, x - 2, y), 2) << night_index;
  }
}

}  // namespace
