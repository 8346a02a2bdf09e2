// The chart in a terminal that answers it can show sixel images: the image the program writes,
// decoded, is the saved chart scaled to the terminal; Enter clears it for the next banner.
#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <string>

#include "gfx/display/terminal_image.h"
#include "gfx/png_image.h"
#include "tests/display/program_session.h"
#include "tests/support/run_program.h"

namespace {

constexpr int columns = 100, rows = 30, cell_width = 10, cell_height = 20;
constexpr int colour_tolerance = 3;  // sixel colours are whole percentages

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

TEST(DisplaySixel, DrawsTheChartAsASixelImageOfTheTerminalsSize) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  const std::string attributes = "\x1b[?63;1;2;4;6;9;15;22c";
  ProgramSession session = start_session(
      {{"--save-chart=chart.png"},
       folder,
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}},
       true,
       {rows, columns, columns * cell_width, rows * cell_height},
       attributes});
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March 1990")) << session.shown;

  const std::size_t query = read_until(session, "\x1b[c");
  ASSERT_NE(query, std::string::npos) << "the terminal was not asked";
  const std::size_t start = read_until(session, "\x1bP", query);
  ASSERT_NE(start, std::string::npos) << "no sixel image";
  const std::size_t end = read_until(session, "\x1b\\", start);
  ASSERT_NE(end, std::string::npos);
  ASSERT_TRUE(wait_for_saved_chart(folder / "chart.png"));
  EXPECT_EQ(session.shown.substr(start - 3, 3), "\x1b[H") << "drawn from the top left";
  EXPECT_EQ(session.shown.find("[?63;"), std::string::npos) << "the reply was echoed";

  const DecodedSixel decoded = decode_sixel(session.shown.substr(start, end + 2 - start));
  const ImageRect rect = terminal_image_rect({columns, rows, cell_width, cell_height});
  ASSERT_EQ(decoded.width, rect.width);  // 768 by 576: 4:3 in 29 rows of 20 pixels
  ASSERT_EQ(decoded.height, rect.height);
  EXPECT_EQ(rect.height, 576);
  const RgbImage expected =
      scale_image(read_png((folder / "chart.png").string()), rect.width, rect.height);
  int differing = 0, lit = 0;
  for (std::size_t i = 0; i < decoded.pixels.size(); ++i) {
    const std::size_t entry = decoded.pixels[i] * 3u;
    ASSERT_LT(entry + 2, decoded.palette.size());
    bool same = true;
    for (std::size_t c = 0; c < 3; ++c)
      same = same && std::abs(decoded.palette[entry + c] - expected.rgb[i * 3 + c]) <= colour_tolerance;
    differing += !same;
    lit += decoded.palette[entry] + decoded.palette[entry + 1] + decoded.palette[entry + 2] > 0;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 10000) << "a chart, not a blank image";

  // Enter ends the wait: the image is cleared and the next banner follows.
  ASSERT_TRUE(wait_until_reading_keys(session));
  send(session, "\r");
  const std::size_t cleared = read_until(session, "\x1b[2J", end);
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(read_until(session, "Kestavo", cleared), std::string::npos);
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? ", cleared), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
}

}  // namespace
