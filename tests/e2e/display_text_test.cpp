// The chart in a terminal without an image protocol: a text picture of braille dots in the
// terminal's colours, with the night lines and the moon's bars where the saved chart has them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gfx/png_image.h"
#include "tests/support/program_session.h"
#include "tests/support/run_program.h"

namespace {

constexpr int columns = 100, rows = 30;
constexpr int picture_rows = rows - 1;  // the last row is left for the cursor
constexpr int dots_across = columns * 2, dots_down = picture_rows * 4;
constexpr int screen_width = 640, screen_height = 350;  // EGA
constexpr int chart_bottom = 300;
constexpr int nights = 30, night_width = 20;
constexpr int terminal_red = 1, terminal_white = 7;  // night lines, moon bars (light grey)

struct Cell {
  int bits = 0;        // braille dots
  int foreground = -1;
};

// The picture as the terminal would hold it: row-positioning, colours and braille glyphs.
std::vector<Cell> read_picture(const std::string& text) {
  std::vector<Cell> cells(static_cast<std::size_t>(columns) * rows);
  int row = 0, column = 0, foreground = -1;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\x1b') {
      const std::size_t end = text.find_first_of("Hm", i);
      const std::string body = text.substr(i + 2, end - i - 2);
      if (text[end] == 'H') {
        row = std::stoi(body) - 1;
        column = 0;
      } else if (!body.empty() && body != "0") {
        const int code = std::stoi(body);
        foreground = code >= 90 ? code - 90 + 8 : code - 30;
      }
      i = end + 1;
      continue;
    }
    Cell& cell = cells[static_cast<std::size_t>(row) * columns + column++];
    cell.foreground = foreground;
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const int code_point = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    EXPECT_EQ(code_point & ~0xFF, 0x2800) << "not a braille character";
    cell.bits = code_point & 0xFF;
    i += 3;
  }
  return cells;
}

constexpr int dot_bits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

// The dot that covers a screen pixel, across or down: dots share out the pixels evenly.
int dot_of(int pixel, int dots, int size) {
  int dot = 0;
  while (dot + 1 < dots && static_cast<long>(dot + 1) * size / dots <= pixel) ++dot;
  return dot;
}

bool dot_lit(const std::vector<Cell>& cells, int dot_x, int dot_y) {
  const Cell& cell = cells[static_cast<std::size_t>(dot_y / 4) * columns + dot_x / 2];
  return (cell.bits & dot_bits[dot_x % 2][dot_y % 4]) != 0;
}

int colour_at_dot(const std::vector<Cell>& cells, int dot_x, int dot_y) {
  return cells[static_cast<std::size_t>(dot_y / 4) * columns + dot_x / 2].foreground;
}

bool is_colour(const RgbImage& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
  return p[0] == r && p[1] == g && p[2] == b;
}

// The rows of the moon's bar of a night in the saved chart: its light grey run at x.
std::pair<int, int> moon_bar_rows(const RgbImage& chart, int x) {
  int top = -1, bottom = -1;
  for (int y = 1; y <= chart_bottom; ++y)
    if (is_colour(chart, x, y, 0xAA, 0xAA, 0xAA)) {
      if (top < 0) top = y;
      bottom = y;
    }
  return {top, bottom};
}

TEST(DisplayText, DrawsNightLinesAndMoonBarsWhereTheChartHasThem) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  ProgramSession session = start_session(
      {{"--display=terminal", "--save-chart=chart.png"},
       folder,
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}},
       true,
       {rows, columns, 0, 0},
       "\x1b[?62;1;6;22c"});  // a VT220: no sixel, and no kitty reply
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March 1990")) << session.shown;
  const std::size_t query = read_until(session, "\x1b[c");
  ASSERT_NE(query, std::string::npos);
  const std::size_t start = read_until(session, "\x1b[1;1H", query);
  ASSERT_NE(start, std::string::npos) << "no picture";
  const std::size_t end = read_until(session, "\x1b[0m", start);
  ASSERT_NE(end, std::string::npos);
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png"));
  EXPECT_EQ(session.shown.find("[?62;"), std::string::npos) << "the reply was echoed";
  EXPECT_EQ(session.shown.find("\x1bP", query), std::string::npos) << "no image protocol";
  const std::vector<Cell> cells = read_picture(session.shown.substr(start, end - start));
  const RgbImage chart = read_png((folder / "chart.png").string());
  const int bottom_dot = dot_of(chart_bottom, dots_down, screen_height);

  for (int night = 1; night <= nights; ++night) {
    SCOPED_TRACE("night " + std::to_string(night));
    // The night line: lit all the way down, and red for the most part (beside the hour marks
    // of the first and the last night the green of the marks outweighs it).
    const int line_dot = dot_of(night * night_width, dots_across, screen_width);
    int lit = 0, red = 0;
    for (int dot_y = 0; dot_y <= bottom_dot; ++dot_y) {
      lit += dot_lit(cells, line_dot, dot_y);
      red += colour_at_dot(cells, line_dot, dot_y) == terminal_red;
    }
    EXPECT_EQ(lit, bottom_dot + 1);
    if (night != 1 && night != nights) {
      EXPECT_GE(red, (bottom_dot + 1) * 3 / 4);
    }

    // The moon's bar: lit over the rows it covers in the chart, in the bar's colour; dark
    // above or below it but for the few lines that cross (twilight, midnight).
    const int bar_x = night * night_width - night_width / 2;
    const auto [top, bottom] = moon_bar_rows(chart, bar_x);
    ASSERT_GT(top, 0) << "the saved chart has the bar";
    const int bar_dot = dot_of(bar_x, dots_across, screen_width);
    const int first = dot_of(top, dots_down, screen_height);
    const int last = dot_of(bottom, dots_down, screen_height);
    int bar_lit = 0, bar_grey = 0, outside_lit = 0;
    for (int dot_y = 0; dot_y <= bottom_dot; ++dot_y) {
      const bool on_bar = dot_y >= first && dot_y <= last;
      if (on_bar) {
        bar_lit += dot_lit(cells, bar_dot, dot_y);
        bar_grey += colour_at_dot(cells, bar_dot, dot_y) == terminal_white;
      } else if (dot_y < first - 1 || dot_y > last + 1) {
        outside_lit += dot_lit(cells, bar_dot, dot_y);
      }
    }
    EXPECT_EQ(bar_lit, last - first + 1);
    EXPECT_GE(bar_grey, (last - first + 1) * 3 / 4);
    EXPECT_LE(outside_lit, 3);
  }

  // Enter ends the wait: the picture is cleared and the next banner follows.
  ASSERT_TRUE(wait_until_reading_keys(session));
  send(session, "\r");
  const std::size_t cleared = read_until(session, "\x1b[2J", end);
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? ", cleared), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
}

}  // namespace
