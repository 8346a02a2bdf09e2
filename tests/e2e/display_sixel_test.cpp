// The chart in terminals that answer they can show sixel images, of several sizes and limits:
// the image the program writes, decoded, is the saved chart scaled sharply to the terminal and
// kept within the largest image the terminal reports; a line under it says how to go on;
// Enter clears it for the next banner.
#include <gtest/gtest.h>
#include <sixel.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "gfx/screen_scaling.h"
#include "console/terminal_image.h"
#include "gfx/png_image.h"
#include "tests/support/program_session.h"
#include "tests/gfx/scaled_rows.h"
#include "tests/support/run_program.h"

namespace {

constexpr int screen_width = 640, screen_height = 350;  // EGA
const std::string label = "March 1990";
constexpr int label_row = 24, label_column = 35, cell_width_pixels = 8, cell_height_pixels = 14;

struct TerminalCase {
  const char* name;
  int columns, rows, cell_width, cell_height;
  std::string limits_reply;  // the XTSMGRAPHICS replies: colour registers, largest image
  int limit_width, limit_height;  // the largest image reported; 0 when not reported
  int width, height;              // the image expected
};

void PrintTo(const TerminalCase& terminal, std::ostream* out) { *out << terminal.name; }

const TerminalCase terminals[] = {
    {"t80x24", 80, 24, 10, 20, "\x1b[?1;0;256S\x1b[?2;0;1000;1000S", 1000, 1000, 640, 456},
    {"t100x40", 100, 40, 10, 20, "\x1b[?1;0;256S\x1b[?2;0;1000;1000S", 1000, 1000, 640, 480},
    {"t250x70", 250, 70, 10, 20, "\x1b[?1;0;1024S\x1b[?2;0;2500;1400S", 2500, 1400, 1280, 960},
    {"t250x70_xterm_default", 250, 70, 10, 20, "\x1b[?1;0;16S\x1b[?2;0;1000;1000S", 1000, 1000,
     640, 480},
    {"t80x24_narrow_cells", 80, 24, 7, 14, "\x1b[?2;0;1000;1000S", 1000, 1000, 424, 318},
    {"t100x30_no_limit_said", 100, 30, 10, 20, "", 0, 0, 640, 480},
};
const std::string sixel_attributes = "\x1b[?63;1;2;4;6;9;15;22c";

struct DecodedSixel {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels, palette;
};

DecodedSixel decode_sixel(std::string text) {
  DecodedSixel decoded;
  unsigned char *pixels = nullptr, *palette = nullptr;
  int colours = 0;
  if (SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(text.data()),
                                    static_cast<int>(text.size()), &pixels, &decoded.width,
                                    &decoded.height, &palette, &colours, nullptr)))
    return decoded;
  decoded.pixels.assign(pixels, pixels + static_cast<std::size_t>(decoded.width) * decoded.height);
  decoded.palette.assign(palette, palette + colours * 3);
  std::free(pixels);
  std::free(palette);
  return decoded;
}

RgbImage image_of(const DecodedSixel& decoded) {
  RgbImage image{decoded.width, decoded.height, {}};
  for (unsigned char entry : decoded.pixels)
    image.rgb.insert(image.rgb.end(), decoded.palette.begin() + entry * 3,
                     decoded.palette.begin() + entry * 3 + 3);
  return image;
}

double distance(const std::uint8_t* one, const std::uint8_t* other) {
  double sum = 0;
  for (int c = 0; c < 3; ++c) sum += (one[c] - other[c]) * (one[c] - other[c]);
  return std::sqrt(sum);
}

// The pixels whose colour is not the one of the terminal's palette nearest to the chart's
// sharply scaled colour. Sixel colours are whole percentages, so each palette colour may be
// 3 off in each channel: twice that across the comparison.
int pixels_not_nearest(const RgbImage& shown, const RgbImage& expected,
                       const std::vector<unsigned char>& palette) {
  const double slack = 2 * 3 * std::sqrt(3.0) + 1e-9;
  std::map<std::uint32_t, double> nearest;  // by expected colour
  int unlike = 0;
  for (std::size_t i = 0; i < shown.rgb.size(); i += 3) {
    const std::uint8_t* want = &expected.rgb[i];
    const std::uint32_t key = want[0] << 16 | want[1] << 8 | want[2];
    if (!nearest.contains(key)) {
      double best = 1e9;
      for (std::size_t p = 0; p < palette.size(); p += 3) best = std::min(best, distance(&palette[p], want));
      nearest[key] = best;
    }
    unlike += distance(&shown.rgb[i], want) > nearest[key] + slack;
  }
  return unlike;
}

bool lit(const RgbImage& image, int x, int y) {
  const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
  return p[0] + p[1] + p[2] > 0;
}

// Which columns (across) or rows (down) of the image have a lit pixel.
std::vector<bool> lit_lines(const RgbImage& image, bool across) {
  std::vector<bool> lines(static_cast<std::size_t>(across ? image.width : image.height), false);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (lit(image, x, y)) lines[static_cast<std::size_t>(across ? x : y)] = true;
  return lines;
}

// The screen columns (or rows) with something drawn that no image column (row) they have a
// share of shows.
std::string lost_lines(const std::vector<bool>& lit_in_screen, const std::vector<bool>& lit_in_image) {
  const AxisScaling scaling = axis_scaling(static_cast<int>(lit_in_screen.size()),
                                           static_cast<int>(lit_in_image.size()));
  std::vector<bool> seen(lit_in_screen.size(), false);
  for (std::size_t i = 0; i < lit_in_image.size(); ++i)
    for (int k = scaling.first[i]; k < scaling.first[i + 1]; ++k)
      if (lit_in_image[i]) seen[static_cast<std::size_t>(scaling.shares[k].source)] = true;
  std::string lost;
  for (std::size_t s = 0; s < lit_in_screen.size(); ++s)
    if (lit_in_screen[s] && !seen[s]) lost += std::to_string(s) + " ";
  return lost;
}

class DisplaySixel : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(DisplaySixel, DrawsTheChartSharplyWithinTheTerminalsLimit) {
  const TerminalCase& terminal = GetParam();
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  ProgramSession session = start_session(
      {{"--save-chart=chart.png"},
       folder,
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}},
       true,
       {static_cast<unsigned short>(terminal.rows), static_cast<unsigned short>(terminal.columns),
        static_cast<unsigned short>(terminal.columns * terminal.cell_width),
        static_cast<unsigned short>(terminal.rows * terminal.cell_height)},
       terminal.limits_reply + sixel_attributes});
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", label)) << session.shown;

  const std::size_t query = read_until(session, "\x1b[c");
  ASSERT_NE(query, std::string::npos) << "the terminal was not asked";
  EXPECT_NE(session.shown.rfind("\x1b[?2;1;0S", query), std::string::npos) << "nor its limit";
  const std::size_t start = read_until(session, "\x1bP", query);
  ASSERT_NE(start, std::string::npos) << "no sixel image";
  const std::size_t end = read_until(session, "\x1b\\", start);
  ASSERT_NE(end, std::string::npos);
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png"));
  EXPECT_EQ(session.shown.substr(start - 3, 3), "\x1b[H") << "drawn from the top left";
  EXPECT_EQ(session.shown.find("[?63;"), std::string::npos) << "the reply was echoed";
  const std::string hint = "\x1b[" + std::to_string(terminal.rows) + ";1HEnter to continue";
  EXPECT_EQ(session.shown.compare(end + 2, hint.size(), hint), 0)
      << "the line under the image: " << session.shown.substr(end + 2, 40);

  // The size: a whole multiple of 640 across wherever the terminal is that wide, within the
  // limit it reported, every row of the image above the hint line.
  const DecodedSixel decoded = decode_sixel(session.shown.substr(start, end + 2 - start));
  ASSERT_EQ(decoded.width, terminal.width);
  ASSERT_EQ(decoded.height, terminal.height);
  const int terminal_width = terminal.columns * terminal.cell_width;
  if (terminal_width >= screen_width) {
    EXPECT_EQ(decoded.width % screen_width, 0);
  }
  if (terminal.limit_width > 0) {
    EXPECT_LE(decoded.width, terminal.limit_width);
    EXPECT_LE(decoded.height, terminal.limit_height);
  }
  EXPECT_LE(decoded.height, (terminal.rows - 1) * terminal.cell_height);

  // The pixels: the saved chart scaled by the sharp rule, in the nearest colours the terminal has.
  const RgbImage chart = read_png((folder / "chart.png").string());
  ASSERT_EQ(chart.height, screen_height);
  const RgbImage shown = image_of(decoded);
  const RgbImage expected = scale_image(chart, decoded.width, decoded.height);
  EXPECT_EQ(pixels_not_nearest(shown, expected, decoded.palette), 0);
  int lit_pixels = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) lit_pixels += lit(shown, x, y);
  EXPECT_GT(lit_pixels, 5000) << "a chart, not a blank image";

  // Nothing drawn is lost: every column and row with a lit pixel shows in the image.
  EXPECT_EQ(lost_lines(lit_lines(chart, true), lit_lines(shown, true)), "") << "columns lost";
  EXPECT_EQ(lost_lines(lit_lines(chart, false), lit_lines(shown, false)), "") << "rows lost";

  // The label's glyph rows keep their heights within one image row.
  const RgbImage across = scale_image(chart, shown.width, chart.height);
  const int label_left = (label_column - 1) * cell_width_pixels * shown.width / screen_width;
  const int label_right =
      (label_column - 1 + static_cast<int>(label.size())) * cell_width_pixels * shown.width / screen_width;
  const std::vector<RowBand> bands =
      row_bands(shown, across, (label_row - 1) * cell_height_pixels, label_row * cell_height_pixels,
                label_left, label_right);
  EXPECT_GE(bands.size(), 5u);
  EXPECT_EQ(uneven_bands(bands), "");

  // Enter ends the wait: the image is cleared and the next banner follows.
  ASSERT_TRUE(wait_until_reading_keys(session));
  send(session, "\r");
  const std::size_t cleared = read_until(session, "\x1b[2J", end);
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(read_until(session, "Kestavo", cleared), std::string::npos);
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? ", cleared), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, DisplaySixel, ::testing::ValuesIn(terminals),
                         [](const auto& info) { return std::string(info.param.name); });

// A terminal that does not report its limit gets no sixel image larger than 1000 by 1000 (which
// xterm would refuse, showing nothing): it gets the text picture, with the same hint under it.
TEST(DisplaySixelLimit, UnreportedAndTooLargeGivesTheTextPicture) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  constexpr int columns = 250, rows = 70;
  ProgramSession session = start_session(
      {{"--save-chart=chart.png"},
       folder,
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}},
       true,
       {rows, columns, columns * 10, rows * 20},
       sixel_attributes});
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", label)) << session.shown;
  const std::size_t query = read_until(session, "\x1b[c");
  ASSERT_NE(query, std::string::npos);
  const std::string hint = "\x1b[70;1HEnter to continue";
  const std::size_t hinted = read_until(session, hint, query);
  ASSERT_NE(hinted, std::string::npos) << "no hint line";
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png"));
  const std::string picture = session.shown.substr(query, hinted - query);
  EXPECT_EQ(picture.find("\x1bP"), std::string::npos) << "a sixel image";
  EXPECT_NE(picture.find("\x1b[69;1H"), std::string::npos) << "the text picture's last row";
  EXPECT_NE(picture.find("\xe2\xa0"), std::string::npos) << "braille dots";
  send(session, "\r");
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? ", hinted), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
}

// libsixel is loaded when the first sixel image is made, not before; where it cannot be loaded
// (a broken libsixel.so.1 is found first) the sixel terminal gets the text picture instead.
class DisplaySixelEncoder : public ::testing::TestWithParam<bool> {};

TEST_P(DisplaySixelEncoder, IsLoadedForTheFirstImageOrGivesWayToTheTextPicture) {
  const bool loadable = GetParam();
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  std::vector<std::pair<std::string, std::string>> environment = {
      {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}};
  if (!loadable) {
    std::filesystem::create_directory(folder / "libraries");
    write_file_bytes(folder / "libraries" / "libsixel.so.1", "not a shared object");
    environment.emplace_back("LD_LIBRARY_PATH", (folder / "libraries").string());
  }
  constexpr int columns = 100, rows = 40;
  ProgramSession session = start_session({{"--save-chart=chart.png"},
                                          folder,
                                          environment,
                                          true,
                                          {rows, columns, columns * 10, rows * 20},
                                          "\x1b[?1;0;256S\x1b[?2;0;1000;1000S" + sixel_attributes});
  ASSERT_NE(read_until(session, "CGA or EGA  (C or E)   ? "), std::string::npos);
  EXPECT_TRUE(program_maps(session, "libc.so")) << "the maps are read";
  EXPECT_FALSE(program_maps(session, "libsixel")) << "before the first image";
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", label)) << session.shown;
  const std::size_t query = read_until(session, "\x1b[c");
  ASSERT_NE(query, std::string::npos);
  const std::size_t hinted = read_until(session, "\x1b[40;1HEnter to continue", query);
  ASSERT_NE(hinted, std::string::npos) << "no hint line";
  const std::string picture = session.shown.substr(query, hinted - query);
  EXPECT_EQ(picture.find("\x1bP") != std::string::npos, loadable) << "a sixel image";
  EXPECT_EQ(picture.find("\xe2\xa0") != std::string::npos, !loadable) << "braille dots";
  EXPECT_EQ(program_maps(session, "libsixel"), loadable) << "once the picture is shown";
  send(session, "\r");
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? ", hinted), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
}

INSTANTIATE_TEST_SUITE_P(Encoder, DisplaySixelEncoder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "loadable" : "broken"; });

}  // namespace
