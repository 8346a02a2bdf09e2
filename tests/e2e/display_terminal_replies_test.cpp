// A terminal's size and replies are hostile input: a terminal that reports an absurd pixel
// size, cell size or grid still gets a picture of a bounded size, and the program ends in good
// order with the cursor shown again (before, these made it allocate without a cap and end in
// std::terminate, or overflow an int).
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <string>

#include "tests/support/program_session.h"
#include "tests/support/run_program.h"

namespace {

const std::string kitty_answer = "\x1b_Gi=31;OK\x1b\\";
const std::string vt220_attributes = "\x1b[?62;1;6;22c";

// The size the questions are asked at; the hostile one is set once they are answered, so that
// only the chart's picture meets it.
constexpr winsize question_size{30, 100, 1000, 600};

struct HostileTerminal {
  const char* name;
  winsize size;         // rows, columns, pixels across, pixels down, while the chart is shown
  std::string replies;  // answered to the query, the device attributes last
  std::string picture;  // what the chart's picture begins with
};

void PrintTo(const HostileTerminal& terminal, std::ostream* out) { *out << terminal.name; }

// The kitty image's size, from the IHDR chunk of the PNG its first piece begins.
std::pair<int, int> kitty_png_size(const std::string& shown, std::size_t start) {
  static const std::string digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::size_t data = shown.find(';', start) + 1;
  std::string bytes;
  unsigned group = 0;
  int bits = 0;
  for (std::size_t at = data; bytes.size() < 24 && digits.find(shown[at]) != std::string::npos; ++at) {
    group = group << 6 | static_cast<unsigned>(digits.find(shown[at]));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  if (bytes.size() < 24) return {0, 0};
  auto number = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t k = 0; k < 4; ++k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return static_cast<int>(value);
  };
  return {number(16), number(20)};
}

class DisplayHostileTerminal : public ::testing::TestWithParam<HostileTerminal> {};

TEST_P(DisplayHostileTerminal, GetsABoundedPictureAndItsCursorBack) {
  const HostileTerminal& terminal = GetParam();
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  ProgramSession session = start_session(
      {{},
       folder,
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}, {"TMUX", ""}, {"STY", ""}},
       true,
       question_size, terminal.replies});
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March 1990")) << session.shown;
  ASSERT_EQ(ioctl(session.input, TIOCSWINSZ, &terminal.size), 0);
  const std::size_t picture = read_until(session, terminal.picture);
  ASSERT_NE(picture, std::string::npos) << "no picture";
  const std::size_t hint = read_until(session, "Enter to continue", picture);
  ASSERT_NE(hint, std::string::npos) << "the program did not reach its wait";
  if (terminal.picture.find("\x1b_G") != std::string::npos) {
    // The kernel's 65535 pixels and the reply's cells are not believed: 10 by 20 pixel cells.
    EXPECT_EQ(kitty_png_size(session.shown, picture), std::make_pair(640, 456));
  }
  ASSERT_TRUE(wait_until_reading_keys(session));
  ASSERT_EQ(ioctl(session.input, TIOCSWINSZ, &question_size), 0);
  send(session, "\r");
  EXPECT_NE(read_until(session, "\x1b[?25h", hint), std::string::npos) << "the cursor stays hidden";
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? ", hint), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
}

const HostileTerminal hostile_terminals[] = {
    {"pixels_65535_by_65535", {24, 80, 65535, 65535},
     kitty_answer + "\x1b[6;1000;1000t" + vt220_attributes, "\x1b[H\x1b_Ga=T,f=100"},
    {"cell_size_reply_2000000000", {24, 80, 0, 0},
     kitty_answer + "\x1b[6;2000000000;2000000000t" + vt220_attributes, "\x1b[H\x1b_Ga=T,f=100"},
    {"cells_65535_by_65535", {65535, 65535, 0, 0}, vt220_attributes, "\x1b[500;1H"},
};

INSTANTIATE_TEST_SUITE_P(Terminals, DisplayHostileTerminal, ::testing::ValuesIn(hostile_terminals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
