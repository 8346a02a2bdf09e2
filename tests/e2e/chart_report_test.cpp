// The chart that follows a report run at once: no questions, no label, the file just written.
#include <map>

#include "tests/e2e/chart_run.h"

namespace {

constexpr const char* mid_latitude_site = "Philadelphia\r\n40.0\r\n-75.2\r\n-5\r\n";

struct ReportRun {
  ProgramRun run;
  std::filesystem::path folder;
};

// A new case from the banner: the site from its file, the report file and the nights asked,
// the computer's date (the --today date) taken as the start, then the chart's wait.
ReportRun run_report_and_chart(const std::string& display, const std::string& file_name,
                               const std::string& nights, const std::string& today) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", mid_latitude_site);
  const std::string replies = display + "\n\n" + file_name + "\n" + nights + "\n\n\n";
  ProgramRun run =
      run_program({"--display=none", std::string("--save-chart=") + chart_png, "--today=" + today},
                  replies, folder);
  return {run, folder};
}

TEST(ChartAfterReport, FollowsAtOnceWithoutQuestionsOrLabel) {
  const ReportRun report = run_report_and_chart("C", "MAY.TWI", "5", "1990-05-01");
  ASSERT_EQ(report.run.status, 0) << report.run.output;
  ASSERT_EQ(read_file_bytes(report.folder / "MAY.TWI").size(), 450u);
  const std::string& output = report.run.output;
  for (const char* question : {"Filename to Graph", "Number of days (leave blank for all)",
                               "Enter Graph Label", "default file = SUN.TWI", "<DIR>"})
    EXPECT_EQ(output.find(question), std::string::npos) << question;
  // The report's last line, then the screen cleared for the chart, then the next pass's banner.
  const std::size_t chart_start = output.find('\f', output.find("Use default Date"));
  ASSERT_NE(chart_start, std::string::npos) << output;
  EXPECT_EQ(output.substr(chart_start, 9), "\f\fKestavo") << output.substr(chart_start);

  const SavedChart chart = read_saved_chart(report.folder / chart_png, ScreenMode::cga);
  EXPECT_EQ(full_height_columns(chart, 180), (std::vector<int>{120, 240, 360, 480, 600}));
  // Under the chart only the day numbers (1 to 5, beside their lines): no label.
  for (int y = 181; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      if (value_at(chart, x, y) == 0) continue;
      EXPECT_LE(std::abs(x - 120 * ((x + 60) / 120)), 6) << x << "," << y;
    }
}

TEST(ChartAfterReport, RunWithoutNightsChartsNothing) {
  for (const char* nights : {"-1", "0.5"}) {
    const ReportRun report = run_report_and_chart("E", "", nights, "1990-05-01");
    EXPECT_EQ(report.run.status, 0) << report.run.output;
    EXPECT_EQ(read_file_bytes(report.folder / "SUN.TWI"), "");
    const SavedChart chart = read_saved_chart(report.folder / chart_png, ScreenMode::ega);
    int lit = 0;
    for (int value : chart.values) lit += value != 0;
    EXPECT_EQ(lit, 1) << nights << ": only the first point at (0, 0)";
  }
}

// Rows of a night's column that show the colour, between x1 and x2.
std::vector<int> rows_in_colour(const SavedChart& chart, int x1, int x2, int colour) {
  std::vector<int> rows;
  for (int y = 0; y <= 300; ++y)
    for (int x = x1; x <= x2; ++x)
      if (value_at(chart, x, y) == colour) {
        rows.push_back(y);
        break;
      }
  return rows;
}

// The centre row of the ellipse above (evening) or below (morning) midnight on the night line x.
int ellipse_centre(const SavedChart& chart, int x, bool evening) {
  std::vector<int> rows;
  for (int y : rows_in_colour(chart, x - 4, x + 4, 14))
    if ((y < 150) == evening) rows.push_back(y);
  EXPECT_FALSE(rows.empty()) << x;
  return rows.empty() ? 0 : (rows.front() + rows.back()) / 2;
}

TEST(ChartAfterReport, ThirtyNightsForAMidLatitudeSiteLookRight) {
  const ReportRun cga = run_report_and_chart("C", "MARCH", "30", "1990-03-01");
  ASSERT_EQ(cga.run.status, 0) << cga.run.output;
  const SavedChart cga_chart = read_saved_chart(cga.folder / chart_png, ScreenMode::cga);
  std::vector<int> lines;
  for (int night = 1; night <= 30; ++night) lines.push_back(20 * night);
  EXPECT_EQ(full_height_columns(cga_chart, 180), lines);

  const ReportRun ega = run_report_and_chart("E", "MARCH", "30", "1990-03-01");
  ASSERT_EQ(ega.run.status, 0) << ega.run.output;
  const SavedChart chart = read_saved_chart(ega.folder / chart_png, ScreenMode::ega);
  std::vector<int> sunsets, sunrises;
  for (int night = 1; night <= 30; ++night) {
    const int x = 20 * night;
    sunsets.push_back(ellipse_centre(chart, x, true));
    sunrises.push_back(ellipse_centre(chart, x, false));
    // The twilight band: evening twilight ends after sunset, morning twilight begins before
    // sunrise, each about an hour and a half (some 28 pixels) away.
    const std::vector<int> twilight = rows_in_colour(chart, x - 15, x - 14, 1);
    ASSERT_EQ(twilight.size(), 2u) << "night " << night;
    EXPECT_NEAR(twilight[0] - sunsets.back(), 28, 6) << "night " << night;
    EXPECT_NEAR(sunrises.back() - twilight[1], 28, 6) << "night " << night;
  }
  // In March the evenings grow longer: sunset later, sunrise earlier, night after night.
  for (int night = 1; night < 30; ++night) {
    EXPECT_GE(sunsets[night], sunsets[night - 1]) << night;
    EXPECT_LE(sunrises[night], sunrises[night - 1]) << night;
  }
  EXPECT_GT(sunsets.back() - sunsets.front(), 5);
  EXPECT_GT(sunrises.front() - sunrises.back(), 10);

  // The moon's bar: from the top down to its setting while it waxes, from its rising down to
  // the bottom while it wanes; its moving end comes later night by night.
  std::map<int, std::vector<int>> bar_rows;
  for (int night = 1; night <= 30; ++night)
    bar_rows[night] = rows_in_colour(chart, 20 * night - 10, 20 * night - 10, 7);
  int later = 0, compared = 0, setting = 0, rising = 0;
  for (int night = 1; night <= 30; ++night) {
    const std::vector<int>& rows = bar_rows[night];
    if (rows.empty()) continue;  // the event lies off the chart
    const bool sets = rows.front() == 1;
    (sets ? setting : rising) += 1;
    if (night == 1 || bar_rows[night - 1].empty()) continue;
    const std::vector<int>& before = bar_rows[night - 1];
    if ((before.front() == 1) != sets) continue;
    ++compared;
    const int end = sets ? rows.back() : rows.front();
    const int end_before = sets ? before.back() : before.front();
    later += end > end_before;
  }
  EXPECT_GE(setting, 5);
  EXPECT_GE(rising, 5);
  EXPECT_GE(compared, 10);
  EXPECT_EQ(later, compared) << "the moon's times come later each night";
}

}  // namespace
