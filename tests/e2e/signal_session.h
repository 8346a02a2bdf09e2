#pragma once
// Sessions of the signal tests: the program on a pseudo-terminal with no desktop, the modes of
// a terminal nothing has changed, and the status once a signal has been sent.
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_session.h"

inline SessionSettings terminal_settings(const std::filesystem::path& folder,
                                         std::vector<std::string> arguments = {}) {
  SessionSettings settings;
  settings.arguments = std::move(arguments);
  settings.folder = folder;
  settings.on_terminal = true;
  settings.environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}};
  return settings;
}

// The modes of a terminal that nothing has changed: a fresh pseudo-terminal's.
inline termios fresh_terminal_modes() {
  int far_end = -1, near_end = -1;
  termios modes{};
  if (openpty(&far_end, &near_end, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(near_end, &modes);
    close(far_end);
    close(near_end);
  }
  return modes;
}

// Whether the terminal's modes a program may change (line editing, echo, signals, the input
// and output mapping) are as a fresh terminal's.
inline bool modes_are_fresh(const ProgramSession& session) {
  constexpr tcflag_t local = ICANON | ECHO | ECHOE | ECHOK | ISIG | IEXTEN;
  constexpr tcflag_t input = ICRNL | IXON;
  const termios before = fresh_terminal_modes();
  termios now{};
  return tcgetattr(session.input, &now) == 0 && (now.c_lflag & local) == (before.c_lflag & local) &&
         (now.c_iflag & input) == (before.c_iflag & input) &&
         (now.c_oflag & OPOST) == (before.c_oflag & OPOST);
}

// Reads what the program shows until it has gone and returns its status (128 + the signal
// that ended it); a program that hangs is killed when the safety net runs out.
inline int status_at_end(ProgramSession& session) {
  const auto deadline = session_detail::after_ms(safety_net_ms);
  session_detail::read_until_deadline(session, "\x01\x02never", deadline, 0);
  return wait_for_status(session, deadline);
}

// Sends the signal and returns the status the program ends with.
inline int end_with(ProgramSession& session, int signal_number) {
  kill(session.pid, signal_number);
  return status_at_end(session);
}
