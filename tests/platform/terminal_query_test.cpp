// What the terminal's replies say, and the query itself against a pseudo-terminal.
#include "platform/terminal_query.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <thread>

#include "tests/support/run_program.h"

namespace {

// Checks how a terminal is asked what it can show and how its answers are read. The parser is fed
// literal reply strings, whole, cut short or mixed with typed keys, and the query text and the
// choice of route are checked without a terminal. The last tests run ask_terminal on one end of a
// pseudo-terminal, while the test holds the other end and either answers or stays silent. The
// device attributes reply ties these together: its query comes last, and its arrival makes the
// replies complete.
TEST(ParseTerminalReplies, ReadsEachKindOfReply) {
  struct Case {
    const char* what;
    std::string replies;
    bool complete, sixel, kitty;
    int cell_width, cell_height;
  };
  // The cell size reply gives the height before the width, so "6;20;10t" is a cell 10 wide and 20
  // high. Sixel is attribute 4 as a whole number, wherever it stands in the list. Both cell sides
  // must lie in 1 to 256: one side out of range, as in 20 by 257, drops both to 0, while the
  // replies still count as complete.
  const Case cases[] = {
      {"xterm with sixel", "\x1b[?63;1;2;4;6;9;15;22c", true, true, false, 0, 0},
      {"sixel attribute first", "\x1b[?4;62c", true, true, false, 0, 0},
      {"vt220 without sixel", "\x1b[?62;1;6;22c", true, false, false, 0, 0},
      {"14 and 44 are not 4", "\x1b[?62;14;44c", true, false, false, 0, 0},
      {"Linux console", "\x1b[?6c", true, false, false, 0, 0},
      {"kitty, then cell size, then attributes",
       "\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;c", true, false, true, 10, 20},
      {"kitty refuses the query", "\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?62;c", true, false, false, 0, 0},
      {"keys typed meanwhile", "ab\x1b[A\r\x1b[?62;4c", true, true, false, 0, 0},
      {"attributes not yet whole", "\x1b[?62;4", false, false, false, 0, 0},
      {"nothing yet", "", false, false, false, 0, 0},
      {"kitty reply cut short", "\x1b_Gi=31;OK", false, false, false, 0, 0},
      {"cell size of zero ignored", "\x1b[6;0;0t\x1b[?1;2c", true, false, false, 0, 0},
      {"the largest cell believed", "\x1b[6;256;256t\x1b[?62;c", true, false, false, 256, 256},
      {"a pixel more is not", "\x1b[6;20;257t\x1b[?62;c", true, false, false, 0, 0},
      {"a cell of 1000 by 1000 is not", "\x1b[6;1000;1000t\x1b[?62;c", true, false, false, 0, 0},
      {"nor one that overflows a product",
       "\x1b[6;2000000000;2000000000t\x1b[?62;c", true, false, false, 0, 0},
      {"nor one beyond int", "\x1b[6;99999999999;10t\x1b[?62;c", true, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const TerminalReplies replies = parse_terminal_replies(c.replies);
    EXPECT_EQ(replies.complete, c.complete) << c.what;
    EXPECT_EQ(replies.abilities.sixel, c.sixel) << c.what;
    EXPECT_EQ(replies.abilities.kitty, c.kitty) << c.what;
    EXPECT_EQ(replies.abilities.cell_width, c.cell_width) << c.what;
    EXPECT_EQ(replies.abilities.cell_height, c.cell_height) << c.what;
  }
}

// Bytes outside any reply are the user's keys and must come through in order, control characters
// included, even when they sit between two replies.
TEST(ParseTerminalReplies, KeysTypedMeanwhileAreKeptApartFromTheReplies) {
  EXPECT_EQ(parse_terminal_replies("ab\x1b[?62;4c\n\x04").typed, "ab\n\x04");
  EXPECT_EQ(parse_terminal_replies("\x1b[6;20;10tx\x1b_Gi=31;OK\x1b\\y").typed, "xy");
  // The unfinished sequence is held back from typed, since its remaining bytes may still arrive.
  EXPECT_EQ(parse_terminal_replies("\r\x1b[?62").typed, "\r") << "a reply under way is not typed";
}

TEST(ParseTerminalReplies, ReadsTheSixelLimitsOfXtsmgraphics) {
  struct Case {
    const char* what;
    std::string replies;
    int registers, width, height;
  };
  // In these replies the first number names the item, 1 for colour registers and 2 for the image
  // size, and the second is the status, where 0 is success. A refusal of one leaves its fields at
  // 0 and does not touch the other. A size counts only with both sides present and above zero.
  const Case cases[] = {
      {"xterm -ti vt340", "\x1b[?1;0;16S\x1b[?2;0;1000;1000S\x1b[?63;4c", 16, 1000, 1000},
      {"geometry alone", "\x1b[?2;0;2560;1440S\x1b[?62;4c", 0, 2560, 1440},
      {"registers refused (status 3)", "\x1b[?1;3;0S\x1b[?2;0;800;480S\x1b[?62;4c", 0, 800, 480},
      {"geometry refused (status 1)", "\x1b[?1;0;256S\x1b[?2;1;0S\x1b[?62;4c", 256, 0, 0},
      {"geometry of zero ignored", "\x1b[?2;0;0;0S\x1b[?62;4c", 0, 0, 0},
      {"a width without a height ignored", "\x1b[?2;0;1000S\x1b[?62;4c", 0, 0, 0},
      {"no answer", "\x1b[?62;4c", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TerminalReplies replies = parse_terminal_replies(c.replies);
    EXPECT_TRUE(replies.complete) << c.what;
    EXPECT_EQ(replies.abilities.colour_registers, c.registers) << c.what;
    EXPECT_EQ(replies.abilities.sixel_width, c.width) << c.what;
    EXPECT_EQ(replies.abilities.sixel_height, c.height) << c.what;
  }
}

TEST(TerminalQueries, AskForTheSixelLimitsAndEndWithTheDeviceAttributes) {
  const std::string_view queries = terminal_queries();
  // Guards the next line: with fewer than 3 characters the unsigned subtraction would wrap and
  // substr would throw.
  ASSERT_GE(queries.size(), 3u);
  // The attributes query must stay last. Terminals answer in order, so once its reply is in, the
  // earlier queries have been answered or ignored and there is no need to wait longer.
  EXPECT_EQ(queries.substr(queries.size() - 3), "\x1b[c");
  EXPECT_NE(queries.find("a=q"), std::string_view::npos);  // the kitty query stores nothing
  EXPECT_NE(queries.find("\x1b[?1;1;0S"), std::string_view::npos);  // colour registers
  EXPECT_NE(queries.find("\x1b[?2;1;0S"), std::string_view::npos);  // the largest sixel image
}

// The kitty query is the one that opens with ESC underscore, and it stands first, so the
// multiplexer's text is the direct text from its first ESC [ onwards.
TEST(TerminalQueries, ThroughAMultiplexerLeaveOutTheKittyQuery) {
  const std::string_view queries = terminal_queries(QueryRoute::multiplexer);
  EXPECT_EQ(queries.find("\x1b_"), std::string_view::npos) << "tmux would take it for a title";
  EXPECT_EQ(queries, terminal_queries().substr(terminal_queries().find("\x1b[")));
}

// TMUX or STY is enough by itself, whatever TERM says, and a TERM starting with "screen" or "tmux"
// is enough without them. Variables set to the empty string count as unset.
TEST(QueryRoute, AMultiplexerIsToldByItsEnvironment) {
  struct Case {
    const char *tmux, *sty, *term;  // nullptr: unset
    QueryRoute route;
  };
  const Case cases[] = {
      {"/tmp/tmux-0/default,4242,0", nullptr, "xterm-256color", QueryRoute::multiplexer},
      {nullptr, "4242.pts-3.host", "xterm-256color", QueryRoute::multiplexer},
      {nullptr, nullptr, "screen.xterm-256color", QueryRoute::multiplexer},
      {nullptr, nullptr, "tmux-256color", QueryRoute::multiplexer},
      {nullptr, nullptr, "xterm-256color", QueryRoute::direct},
      {"", "", "xterm", QueryRoute::direct},
      {nullptr, nullptr, nullptr, QueryRoute::direct},
  };
  // The environment belongs to the whole process, so each case sets or removes all three variables
  // and nothing carries over from the case before.
  auto set = [](const char* name, const char* value) {
    if (value == nullptr) unsetenv(name);
    else setenv(name, value, 1);
  };
  // The value is copied before the loop because setenv and unsetenv may invalidate the pointer
  // getenv returned. Afterwards the pointer serves only to tell whether TERM was set at all.
  const char* term = std::getenv("TERM");
  const std::string saved_term = term != nullptr ? term : "";
  for (const Case& c : cases) {
    set("TMUX", c.tmux);
    set("STY", c.sty);
    set("TERM", c.term);
    EXPECT_EQ(query_route_from_environment(), c.route)
        << (c.tmux ? c.tmux : "-") << " " << (c.sty ? c.sty : "-") << " " << (c.term ? c.term : "-");
  }
  set("TMUX", nullptr);
  set("STY", nullptr);
  set("TERM", term != nullptr ? saved_term.c_str() : nullptr);
}

// A pseudo-terminal whose far end plays the terminal.
struct FakeTerminal {
  // The test reads and writes master as the terminal would; slave is the end handed to
  // ask_terminal.
  int master = -1;
  int slave = -1;
  FakeTerminal() {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) ADD_FAILURE() << "openpty";
  }
  ~FakeTerminal() {
    close(master);
    close(slave);
  }
  // Reads what the program wrote until it holds the whole query.
  std::string read_queries() const {
    std::string text;
    // Searches all the text so far, not the latest chunk, since the closing query may be split
    // between two reads.
    while (text.find("\x1b[c") == std::string::npos) {
      pollfd in{master, POLLIN, 0};
      // The limit holds for each wait, not for the whole loop. On a timeout or a failed read the
      // text so far is returned, and the caller's comparison then fails instead of hanging.
      if (poll(&in, 1, safety_net_ms) <= 0) break;
      char buffer[256];
      const ssize_t got = read(master, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }
  // Waits up to 50 ms, so that bytes still on their way are noticed too.
  bool input_pending() const {
    pollfd in{slave, POLLIN, 0};
    return poll(&in, 1, 50) > 0;
  }
};

// ask_terminal blocks until it has its answer, so the far end needs a thread of its own. The reply
// is written only after the queries were read, as a real terminal would do it.
TEST(AskTerminal, ReadsTheRepliesWithoutEchoOrLeftovers) {
  FakeTerminal terminal;
  termios before{};
  tcgetattr(terminal.slave, &before);
  std::string queries;
  std::thread far_end([&] {
    queries = terminal.read_queries();
    const std::string reply = "\x1b[?1;0;16S\x1b[?2;0;1000;1000S\x1b[6;18;9t\x1b[?62;4;22c";
    (void)!write(terminal.master, reply.data(), reply.size());
  });
  // The far end answers as soon as it has read the queries; the wait is only a safety net.
  const TerminalAbilities abilities = ask_terminal(terminal.slave, safety_net_ms).abilities;
  // The thread writes queries, so it must be joined before the string is read here.
  far_end.join();
  EXPECT_EQ(queries, std::string(terminal_queries()));
  EXPECT_TRUE(abilities.sixel);
  EXPECT_FALSE(abilities.kitty);
  EXPECT_EQ(abilities.cell_width, 9);
  EXPECT_EQ(abilities.cell_height, 18);
  EXPECT_EQ(abilities.colour_registers, 16);
  EXPECT_EQ(abilities.sixel_width, 1000);
  EXPECT_EQ(abilities.sixel_height, 1000);
  // The replies were all read, and the terminal is as it was: line editing and echo on.
  EXPECT_FALSE(terminal.input_pending());
  // Local flags hold echo and line editing, input flags the translation of incoming bytes. Both
  // must equal what was saved before the call.
  termios after{};
  tcgetattr(terminal.slave, &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  // Nothing the terminal sent came back to it as an echo.
  pollfd echo{terminal.master, POLLIN, 0};
  // The far end has already read the queries, so anything readable on master now would be an echo
  // of its own reply.
  EXPECT_EQ(poll(&echo, 1, 50), 0);
}

// No thread plays the terminal here: the queries are written but never answered, and the abilities
// must stay at their defaults.
TEST(AskTerminal, GivesUpAfterTheTimeoutWhenNothingAnswers) {
  FakeTerminal terminal;
  const auto start = std::chrono::steady_clock::now();
  const TerminalAbilities abilities = ask_terminal(terminal.slave, 150).abilities;
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(abilities.sixel);
  EXPECT_FALSE(abilities.kitty);
  // Slightly under the 150 ms asked for, to allow for timer rounding.
  EXPECT_GE(waited, std::chrono::milliseconds(140));
  EXPECT_LT(waited, std::chrono::seconds(10)) << "gave up near its timeout, however busy the machine";
}

}  // namespace
