// The chart in a window on a virtual desktop: what the window shows once the wait begins,
// Enter typed into the window, and the next banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gfx/screen_scaling.h"
#include "gfx/png_image.h"
#include "tests/support/program_session.h"
#include "tests/support/virtual_desktop.h"
#include "tests/support/run_program.h"

namespace {

constexpr int window_width = 1280;  // twice 640 by 480 fits the 1600 by 1200 desktop
constexpr int window_height = 960;
constexpr int nights = 30;
constexpr int night_width = 20;  // 600 pixels / 30 nights
const std::string label = "March 1990";

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};
constexpr Rgb black{0, 0, 0};

struct ModeCase {
  const char* name;
  const char* answer;        // to "CGA or EGA"
  ScreenMode mode;
  int rows;                  // pixels down the screen
  double hour_height;        // pixels
  Rgb night_line, sun_mark;  // the colours they are drawn in
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }

const ModeCase cga{"cga", "C", ScreenMode::cga, 200, 11.25, {255, 255, 255}, {255, 255, 255}};
const ModeCase ega{"ega", "E", ScreenMode::ega, 350, 18.75, {0xAA, 0, 0}, {0xFF, 0xFF, 0x55}};

Rgb colour_at(const RgbImage& image, int x, int y) {
  const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
  return {p[0], p[1], p[2]};
}

// Where the window shows screen pixel (x, y) most purely: the window pixel with the largest
// share of it, by the window's rule.
struct ShownAt {
  std::vector<int> columns, rows;
  ShownAt(int screen_rows)
      : columns(purest(axis_scaling(640, window_width), 640)),
        rows(purest(axis_scaling(screen_rows, window_height), screen_rows)) {}
  int column(int x) const { return columns[static_cast<std::size_t>(x)]; }
  int row(int y) const { return rows[static_cast<std::size_t>(y)]; }
  static std::vector<int> purest(const AxisScaling& scaling, int screen_size) {
    std::vector<int> best(static_cast<std::size_t>(screen_size), -1), weight(best.size(), 0);
    for (std::size_t i = 0; i + 1 < scaling.first.size(); ++i)
      for (int k = scaling.first[i]; k < scaling.first[i + 1]; ++k) {
        const SourceShare share = scaling.shares[static_cast<std::size_t>(k)];
        if (share.weight > weight[static_cast<std::size_t>(share.source)]) {
          weight[static_cast<std::size_t>(share.source)] = share.weight;
          best[static_cast<std::size_t>(share.source)] = static_cast<int>(i);
        }
      }
    return best;
  }
};

// The sunset of a record line, hours after noon, as written in the report file.
double sunset_of(const std::string& line) { return std::stod(line.substr(17, 7)); }

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + 90 <= bytes.size(); at += 90) lines.push_back(bytes.substr(at, 88));
  return lines;
}

void check_window_chart(const ModeCase& mode, const RgbImage& shot, const RgbImage& saved,
                        const std::string& report) {
  // The whole window is the saved chart scaled by the window's rule.
  const RgbImage expected = scale_image(saved, window_width, window_height);
  int differing = 0;
  for (std::size_t i = 0; i < shot.rgb.size(); i += 3)
    differing += shot.rgb[i] != expected.rgb[i] || shot.rgb[i + 1] != expected.rgb[i + 1] ||
                 shot.rgb[i + 2] != expected.rgb[i + 2];
  EXPECT_EQ(differing, 0) << "window pixels unlike the saved chart";

  const ShownAt shown(mode.rows);
  const int bottom = static_cast<int>(16 * mode.hour_height);
  // Night lines: two window columns a line, in the night lines' colour down the chart.
  for (int night = 1; night <= nights; ++night) {
    const int x = night * night_width;
    int in_colour = 0;
    for (int y = 1; y <= bottom; ++y) in_colour += colour_at(shot, shown.column(x), shown.row(y)) == mode.night_line;
    EXPECT_GE(in_colour, bottom * 8 / 10) << "night line " << night;  // ticks and marks cross it
    EXPECT_EQ(colour_at(shot, shown.column(x) + 1, shown.row(bottom / 2)),
              colour_at(shot, shown.column(x), shown.row(bottom / 2)));
  }
  // Sun marks: the sunset's ring reaches its widest on either side of the night line.
  const std::vector<std::string> records = lines_of(report);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(nights));
  const int ring = mode.mode == ScreenMode::ega ? 4 : 2;
  for (int night = 1; night <= nights; ++night) {
    const int x = night * night_width;
    const int y = static_cast<int>((sunset_of(records[night - 1]) - 4) * mode.hour_height);
    bool found = false;
    for (int dy = -3; dy <= 3 && !found; ++dy)
      found = colour_at(shot, shown.column(x - ring), shown.row(y + dy)) == mode.sun_mark &&
              colour_at(shot, shown.column(x + ring), shown.row(y + dy)) == mode.sun_mark;
    EXPECT_TRUE(found) << "sunset mark of night " << night << " near y = " << y;
  }
  // The label on row 24 from column 35. On EGA nothing else is in its band of rows; on CGA
  // the day numbers share it.
  const int cell = mode.mode == ScreenMode::ega ? 14 : 8;
  const int label_left = 34 * 8, label_right = label_left + 8 * static_cast<int>(label.size()) - 1;
  int label_pixels = 0;
  for (int y = 23 * cell; y < 24 * cell; ++y)
    for (int x = 0; x < 640; ++x) {
      if (colour_at(shot, shown.column(x), shown.row(y)) == black) continue;
      const bool in_label = x >= label_left && x <= label_right;
      if (mode.mode == ScreenMode::ega) {
        EXPECT_TRUE(in_label) << x << "," << y;
      }
      label_pixels += in_label;
    }
  EXPECT_GT(label_pixels, 60);
}

class DisplayWindow : public ::testing::TestWithParam<ModeCase> {};

TEST_P(DisplayWindow, ShowsTheChartAndEndsItsWaitOnEnter) {
  const ModeCase& mode = GetParam();
  VirtualDesktop desktop = start_virtual_desktop(1600, 1200);
  if (desktop.display.empty()) GTEST_SKIP() << "Xvfb could not start";
  const auto folder = fresh_test_folder();
  const std::string report = read_fixture("e2e/display/MAR.TWI");
  write_file_bytes(folder / "MAR.TWI", report);

  ProgramSession session = start_session(
      {{"--display=window", "--save-chart=chart.png"},
       folder,
       {{"DISPLAY", desktop.display}, {"WAYLAND_DISPLAY", ""}},
       false,
       {},
       ""});
  ASSERT_TRUE(answer_chart_questions(session, mode.answer, "MAR.TWI", label)) << session.shown;
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png")) << session.shown;
  const std::size_t waiting_from = read_until(session, "Enter Graph Label ? " + label);
  ASSERT_NE(waiting_from, std::string::npos) << session.shown;

  const std::string window = find_window(desktop, "Kestavo: MAR.TWI - Enter to continue");
  ASSERT_FALSE(window.empty()) << "no window named for the file charted and the way on";
  EXPECT_TRUE(program_maps(session, "libSDL2")) << "the window is SDL's";
  const RgbImage saved = read_png((folder / "chart.png").string());
  const RgbImage expected = scale_image(saved, window_width, window_height);
  const RgbImage shot = screenshot_once(desktop, window, [&](const RgbImage& shown) {
    return shown.rgb == expected.rgb;
  });
  ASSERT_EQ(shot.width, window_width);
  ASSERT_EQ(shot.height, window_height);
  check_window_chart(mode, shot, saved, report);
  if (const char* folder_for_docs = std::getenv("KESTAVO_SCREENSHOT_DIR"))
    write_png(shot, (std::filesystem::path(folder_for_docs) /
                     (std::string("window_") + mode.name + ".png")).string());

  // Still waiting: no banner after the chart's questions until Enter reaches the window.
  EXPECT_FALSE(shows_within(session, "Kestavo", 300, waiting_from));
  desktop_command(desktop, "xdotool windowfocus --sync " + window + " key Return");
  EXPECT_NE(read_until(session, "\fKestavo", waiting_from), std::string::npos)
      << session.shown.substr(waiting_from);
  EXPECT_TRUE(window_gone(desktop, "Kestavo")) << "the window closed";
  EXPECT_EQ(finish_session(session), 0);
  EXPECT_EQ(read_file_bytes(folder / "errors.txt"), "");
  stop_virtual_desktop(desktop);
}

// The lit pixels of a character cell (8 by 14 on EGA) of the window's picture.
int lit_in_cell(const RgbImage& shot, int row, int column) {
  const ShownAt shown(350);
  int lit = 0;
  for (int y = (row - 1) * 14; y < row * 14; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x)
      lit += !(colour_at(shot, shown.column(x), shown.row(y)) == black);
  return lit;
}

TEST(DisplayWindowWait, EchoesKeysTypedInTheWindowAndEndsOnEnterInTheTerminal) {
  VirtualDesktop desktop = start_virtual_desktop(1600, 1200);
  if (desktop.display.empty()) GTEST_SKIP() << "Xvfb could not start";
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  ProgramSession session = start_session({{"--display=window", "--save-chart=chart.png"},
                                          folder,
                                          {{"DISPLAY", desktop.display}, {"WAYLAND_DISPLAY", ""}},
                                          false,
                                          {},
                                          ""});
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", label)) << session.shown;
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png")) << session.shown;
  const std::size_t waiting_from = read_until(session, "Enter Graph Label ? " + label);
  const std::string window = find_window(desktop, "Kestavo: MAR.TWI");
  ASSERT_FALSE(window.empty());
  const RgbImage chart =
      scale_image(read_png((folder / "chart.png").string()), window_width, window_height);
  const RgbImage before = screenshot_once(desktop, window, [&](const RgbImage& shown) {
    return shown.rgb == chart.rgb;
  });

  desktop_command(desktop, "xdotool windowfocus --sync " + window);
  desktop_command(desktop, "xdotool type --delay 30 ab");
  // The "a" stands at row 1, column 1 over the chart, the "b" beside it.
  const RgbImage typed = screenshot_once(desktop, window, [&](const RgbImage& shown) {
    return lit_in_cell(shown, 1, 1) > lit_in_cell(before, 1, 1) + 5 &&
           lit_in_cell(shown, 1, 2) != lit_in_cell(before, 1, 2);
  });
  EXPECT_GT(lit_in_cell(typed, 1, 1), lit_in_cell(before, 1, 1) + 5);
  EXPECT_NE(lit_in_cell(typed, 1, 2), lit_in_cell(before, 1, 2));
  // The "b" is rubbed out again, leaving its cell blank.
  desktop_command(desktop, "xdotool key BackSpace");
  const RgbImage rubbed_out = screenshot_once(desktop, window, [&](const RgbImage& shown) {
    return lit_in_cell(shown, 1, 2) == 0;
  });
  EXPECT_EQ(lit_in_cell(rubbed_out, 1, 1), lit_in_cell(typed, 1, 1));
  EXPECT_EQ(lit_in_cell(rubbed_out, 1, 2), 0);

  send(session, "\n");  // Enter in the terminal ends the wait as well
  EXPECT_NE(read_until(session, "\fKestavo", waiting_from), std::string::npos);
  EXPECT_TRUE(window_gone(desktop, "Kestavo"));
  EXPECT_EQ(finish_session(session), 0);
  stop_virtual_desktop(desktop);
}

// On a terminal the report's nights stay in view while its chart is in the window: the chart
// does not clear the terminal (on a pipe the transcript keeps its form feed).
TEST(DisplayWindowWait, AfterAReportTheTerminalKeepsItsNightsBesideTheWindow) {
  VirtualDesktop desktop = start_virtual_desktop(1600, 1200);
  if (desktop.display.empty()) GTEST_SKIP() << "Xvfb could not start";
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "site.cfg", "London\r\n51.5\r\n-0.12\r\n0\r\n");
  ProgramSession session = start_session({{"--display=window", "--today=2026-12-01"},
                                          folder,
                                          {{"DISPLAY", desktop.display}, {"WAYLAND_DISPLAY", ""}},
                                          true,
                                          {30, 100, 1000, 600},
                                          "\x1b[?62;1;2;6;9;15;22c"});
  send(session, "e\n\n\n2\n\n");  // EGA, a new case, SUN.TWI, two nights, today's date
  const std::size_t last_night = read_until(session, "Sun  2");
  ASSERT_NE(last_night, std::string::npos) << session.shown;
  ASSERT_FALSE(find_window(desktop, "Kestavo: SUN.TWI").empty());
  EXPECT_FALSE(shows_within(session, "\x1b[2J", 500, last_night))
      << "the terminal was cleared for the window";
  send(session, "\n");  // Enter in the terminal ends the wait; the next banner clears
  EXPECT_NE(read_until(session, "\x1b[2JKestavo", last_night), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
  stop_virtual_desktop(desktop);
}

TEST(DisplayWindowWait, WithoutADesktopSaysSoAndGoesOnWithoutAWindow) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  ProgramSession session = start_session({{"--display=window", "--save-chart=chart.png"},
                                          folder,
                                          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
                                          false,
                                          {},
                                          ""});
  ASSERT_TRUE(answer_chart_questions(session, "C", "MAR.TWI", "")) << session.shown;
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png")) << session.shown;
  send(session, "\n");  // the wait for Enter has begun
  EXPECT_NE(read_until(session, "\fKestavo"), std::string::npos) << session.shown;
  EXPECT_EQ(finish_session(session), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "chart.png"));
  const std::string errors = read_file_bytes(folder / "errors.txt");
  EXPECT_EQ(errors.rfind("kestavo: cannot open a window: ", 0), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// A run that shows no window maps nothing of SDL2, from the first question to the chart's wait.
TEST(DisplayWindowModule, IsNotLoadedWithoutAWindow) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  ProgramSession session = start_session({{"--save-chart=chart.png"},
                                          folder,
                                          {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
                                          false,
                                          {},
                                          ""});
  ASSERT_NE(read_until(session, "CGA or EGA"), std::string::npos);
  EXPECT_TRUE(program_maps(session, "libc.so")) << "the maps are read";
  EXPECT_FALSE(program_maps(session, "libSDL2")) << "at the first question";
  EXPECT_FALSE(program_maps(session, "kestavo-window")) << "at the first question";
  send(session, "E\nF\nMAR.TWI\n\nMarch 1990\n");
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png")) << session.shown;
  EXPECT_FALSE(program_maps(session, "libSDL2")) << "at the chart's wait";
  EXPECT_EQ(finish_session(session), 0);
}

// A window module that cannot be loaded counts as no desktop: auto goes on quietly, window says
// why on standard error. The program copied with a broken module beside it finds that one first.
TEST(DisplayWindowModule, ThatCannotBeLoadedIsLikeNoDesktop) {
  const auto folder = fresh_test_folder();
  std::filesystem::copy_file(KESTAVO_BINARY, folder / "kestavo");
  write_file_bytes(folder / "kestavo-window.so", "not a shared object");
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  for (const char* choice : {"--display=auto", "--display=window"}) {
    SCOPED_TRACE(choice);
    std::filesystem::remove(folder / "chart.png");
    ProgramSession session = start_session({{choice, "--save-chart=chart.png"},
                                            folder,
                                            {{"DISPLAY", ":31999"}, {"WAYLAND_DISPLAY", ""}},
                                            false,
                                            {},
                                            ""},
                                           (folder / "kestavo").string());
    send(session, "C\nF\nMAR.TWI\n\n\n\n");
    EXPECT_NE(read_until(session, "\fKestavo"), std::string::npos) << session.shown;
    EXPECT_EQ(finish_session(session), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "chart.png"));
    const std::string errors = read_file_bytes(folder / "errors.txt");
    if (std::string(choice) == "--display=auto") {
      EXPECT_EQ(errors, "");
    } else {
      EXPECT_EQ(errors.rfind("kestavo: cannot open a window: ", 0), 0u) << errors;
      EXPECT_NE(errors.find("kestavo-window.so"), std::string::npos) << errors;
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayWindow, ::testing::Values(cga, ega),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
