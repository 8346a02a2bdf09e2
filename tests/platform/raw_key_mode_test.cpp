// The raw key mode on a terminal: every key at once, no echo, Ctrl-C still an interrupt, and
// the terminal's own modes back when it ends, however its scope is left.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/terminal.h"

namespace {

// Standard input on a fresh pseudo-terminal while it lives; the real one back afterwards.
struct InputOnTerminal {
  int master = -1, slave = -1, saved_input = -1;
  ConsoleStreams streams;  // started on the pseudo-terminal
  InputOnTerminal() {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) ADD_FAILURE() << "openpty";
    saved_input = dup(STDIN_FILENO);
    dup2(slave, STDIN_FILENO);
    start_console(streams);
  }
  ~InputOnTerminal() {
    dup2(saved_input, STDIN_FILENO);
    for (int fd : {saved_input, slave, master}) close(fd);
  }
};

termios input_modes() {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  return modes;
}

bool same_modes(const termios& one, const termios& other) {
  return one.c_iflag == other.c_iflag && one.c_oflag == other.c_oflag &&
         one.c_lflag == other.c_lflag && one.c_cc[VMIN] == other.c_cc[VMIN] &&
         one.c_cc[VTIME] == other.c_cc[VTIME];
}

TEST(RawKeyMode, TakesKeysAtOnceAndGivesTheTerminalItsModesBack) {
  InputOnTerminal terminal;
  const termios before = input_modes();
  ASSERT_NE(before.c_lflag & ICANON, 0u) << "a fresh terminal edits lines";
  {
    RawKeyMode raw(terminal.streams);
    EXPECT_TRUE(raw.active);
    const termios during = input_modes();
    EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_NE(during.c_lflag & ISIG, 0u) << "Ctrl-C stays the interrupt";
    EXPECT_EQ(during.c_cc[VMIN], 1);
  }
  EXPECT_TRUE(same_modes(input_modes(), before));

  // Left by an exception, as when Ctrl-C or a failure ends the wait.
  try {
    RawKeyMode raw(terminal.streams);
    throw std::runtime_error("the wait ends");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(same_modes(input_modes(), before));
}

}  // namespace
