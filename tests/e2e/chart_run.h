#pragma once
// Running the program to a chart and reading the chart back from the PNG it saves, for the
// chart's end-to-end tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gfx/palette.h"
#include "gfx/png_image.h"
#include "tests/support/report_line.h"
#include "tests/support/run_program.h"

constexpr const char* chart_png = "chart.png";

// The chart as saved when its wait began, as pixel values of its mode.
struct SavedChart {
  int width = 0;
  int height = 0;
  std::vector<int> values;  // row-major; -1 for a colour that is not one of the mode's
};

inline SavedChart read_saved_chart(const std::filesystem::path& path, ScreenMode mode) {
  const RgbImage image = read_png(path.string());
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  std::map<std::tuple<int, int, int>, int> value_of_colour;
  const int values = mode == ScreenMode::ega ? 16 : 2;
  for (int value = values - 1; value >= 0; --value) {
    const RgbColour colour = shown_colour(surface, value);
    value_of_colour[{colour.red, colour.green, colour.blue}] = value;
  }
  SavedChart chart{image.width, image.height, {}};
  for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
    auto found = value_of_colour.find({image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]});
    chart.values.push_back(found == value_of_colour.end() ? -1 : found->second);
  }
  return chart;
}

// The pixel value at (x, y); 0 off the picture.
inline int value_at(const SavedChart& chart, int x, int y) {
  if (x < 0 || y < 0 || x >= chart.width || y >= chart.height) return 0;
  return chart.values[static_cast<std::size_t>(y) * chart.width + x];
}

// The columns lit from 1 pixel down to the chart's bottom: the night lines (ticks, ellipses and
// lines across the column cross them in colours of their own).
inline std::vector<int> full_height_columns(const SavedChart& chart, int bottom) {
  std::vector<int> columns;
  for (int x = 0; x < chart.width; ++x) {
    bool whole = true;
    for (int y = 1; y <= bottom && whole; ++y) whole = value_at(chart, x, y) != 0;
    if (whole) columns.push_back(x);
  }
  return columns;
}

// A report file of the lines, each ended by CR LF.
inline std::string report_file(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// n nights of one line's values, the day labels counting up from the first.
inline std::string nights_file(int nights, ReportLineValues line) {
  std::vector<std::string> lines;
  for (int night = 0; night < nights; ++night, ++line.day_label) lines.push_back(report_line(line));
  return report_file(lines);
}

struct MenuChart {
  std::string_view display = "C";   // the answer to "CGA or EGA"
  std::string_view file_name = "";  // the answer to "Filename to Graph = "
  std::string_view nights = "";     // the answer to "Number of days (leave blank for all) "
  std::string_view label = "";      // the answer to "Enter Graph Label "
};

// The replies from the banner to the chart's wait; the input then ends at the next banner.
inline std::string menu_chart_replies(const MenuChart& chart) {
  std::string replies;
  for (std::string_view reply : {chart.display, std::string_view("F"), chart.file_name,
                                 chart.nights, chart.label, std::string_view("")})
    replies.append(reply).append("\n");
  return replies;
}

// Charts a file from the case menu with the display off and the chart saved as PNG.
inline ProgramRun run_menu_chart(const std::filesystem::path& folder, const MenuChart& chart) {
  return run_program({"--display=none", std::string("--save-chart=") + chart_png},
                     menu_chart_replies(chart), folder);
}
