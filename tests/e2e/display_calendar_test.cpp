// `kestavo nights --show` in terminals: a sixel terminal of 1504 by 914 pixels gets the
// calendar drawn at its own width, within the largest image it reports, not a scaled 640 by
// 480 bitmap; a terminal without images gets the coloured text calendar, one line a night.
#include <gtest/gtest.h>
#include <sixel.h>

#include <cstdlib>
#include <string>

#include "tests/support/program_session.h"
#include "tests/support/run_program.h"

namespace {

// The start date and the 31 nights are fixed, so the last night is 31 December, a row the text
// calendar test looks for.
const std::vector<std::string> december = {"nights", "--lat", "51.5", "--long", "-0.12",
                                           "--tz", "Europe/London", "--from", "2026-12-01",
                                           "--nights", "31", "--show"};
// Empty values override whatever the machine running the tests has set, so the outcome does not
// depend on its desktop or on a surrounding tmux or screen session.
const std::vector<std::pair<std::string, std::string>> no_desktop = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}, {"TMUX", ""}, {"STY", ""}};

struct SixelSize {
  int width = 0, height = 0;
};

// Takes its own copy because the decoder wants a non-const buffer. A failed decode gives 0 by 0,
// which the callers' width checks reject.
SixelSize decoded_size(std::string text) {
  unsigned char *pixels = nullptr, *palette = nullptr;
  int width = 0, height = 0, colours = 0;
  if (SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(text.data()),
                                    static_cast<int>(text.size()), &pixels, &width, &height,
                                    &palette, &colours, nullptr)))
    return {};
  // The decoder allocates both buffers and leaves them to the caller to free.
  std::free(pixels);
  std::free(palette);
  return {width, height};
}

// A winsize lists rows before columns, then the width and height in pixels. The session is
// finished before it is returned, so the tests search its output without further reading.
ProgramSession shown_in(const winsize& size, const std::string& replies) {
  ProgramSession session =
      start_session({december, fresh_test_folder(), no_desktop, true, size, replies});
  finish_session(session, TerminalReading::lines);
  return session;
}

TEST(DisplayCalendar, ASixelTerminalGetsTheCalendarAtItsOwnWidthWithinItsLimit) {
  // xterm at 250 by 70 cells of 6 by 13 pixels, taking sixel images up to 2000 by 1400.
  const ProgramSession session =
      shown_in({70, 250, 1504, 914},
               "\x1b[?1;0;256S\x1b[?2;0;2000;1400S\x1b[?63;1;2;4;6;9;15;22c");
  const std::size_t start = session.shown.find("\x1bP");
  ASSERT_NE(start, std::string::npos) << "no sixel image";
  const std::size_t end = session.shown.find("\x1b\\", start);
  ASSERT_NE(end, std::string::npos);
  const SixelSize size = decoded_size(session.shown.substr(start, end + 2 - start));
  // A 640-pixel bitmap doubled would be only 1280 wide, so this lower bound rules out whole-number
  // scaling as well.
  EXPECT_GE(size.width, 1400);
  EXPECT_LE(size.width, 1504);
  EXPECT_LE(size.height, 914 - 13) << "the last row is left for the prompt";
  EXPECT_GT(size.height, 600);
  EXPECT_EQ(session.shown.find("[?63;"), std::string::npos) << "the reply was echoed";
}

// The reported limit of 1000 is narrower than the terminal's 1504 pixels, so here the limit sets
// the width.
TEST(DisplayCalendar, ASmallSixelLimitIsKept) {
  const ProgramSession session =
      shown_in({70, 250, 1504, 914},
               "\x1b[?1;0;16S\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;9;15;22c");
  const std::size_t start = session.shown.find("\x1bP");
  ASSERT_NE(start, std::string::npos) << "no sixel image";
  const SixelSize size =
      decoded_size(session.shown.substr(start, session.shown.find("\x1b\\", start) + 2 - start));
  EXPECT_EQ(size.width, 1000);
  EXPECT_LE(size.height, 1000);
}

// The attributes reply lacks the 4 that announces sixel support in the other tests, and no image
// limits are reported.
TEST(DisplayCalendar, ATerminalWithoutImagesGetsTheColouredTextCalendar) {
  const ProgramSession session = shown_in({40, 100, 1000, 800}, "\x1b[?62;1;2;6;9;15;22c");
  EXPECT_EQ(session.shown.find("\x1bP"), std::string::npos);
  EXPECT_NE(session.shown.find("Wed 9 Dec"), std::string::npos);
  EXPECT_NE(session.shown.find("\x1b[48;5;17m"), std::string::npos) << "the dark's shade";
  EXPECT_NE(session.shown.find("Thu 31 Dec"), std::string::npos);
}

}  // namespace
