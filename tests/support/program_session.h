#pragma once
// The built kestavo binary run as a user meets it: its input kept open while the test looks at
// what it shows, on pipes or on a pseudo-terminal whose far end the test plays.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

struct SessionSettings {
  std::vector<std::string> arguments;
  std::filesystem::path folder;
  std::vector<std::pair<std::string, std::string>> environment;  // set, or unset when empty
  bool on_terminal = false;  // a pseudo-terminal for input and output, else pipes
  winsize terminal_size{30, 100, 1000, 600};  // rows, columns, pixels across, pixels down
  std::string attributes_reply;  // what the terminal answers to the device attributes query
};

struct ProgramSession {
  pid_t pid = -1;
  int input = -1;   // the pipe to standard input, or the terminal's far end
  int output = -1;  // standard output's pipe, or the terminal's far end again
  bool on_terminal = false;
  std::string attributes_reply;
  std::string shown;        // everything written to standard output (and, on a terminal, echoed)
  std::size_t queries_answered = 0;
  bool ended = false;
};

namespace session_detail {

inline void set_environment(const SessionSettings& settings) {
  for (const auto& [name, value] : settings.environment) {
    if (value.empty()) unsetenv(name.c_str());
    else setenv(name.c_str(), value.c_str(), 1);
  }
}

[[noreturn]] inline void exec_program(const SessionSettings& settings, std::string binary) {
  set_environment(settings);
  if (chdir(settings.folder.c_str()) != 0) _exit(126);
  std::vector<std::string> copies = settings.arguments;
  std::vector<char*> argv{binary.data()};
  for (auto& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execv(binary.c_str(), argv.data());
  _exit(127);
}

// Answers every device attributes query not yet answered, as the terminal would.
inline void answer_queries(ProgramSession& session) {
  constexpr std::string_view query = "\x1b[c";
  std::size_t count = 0;
  for (std::size_t at = session.shown.find(query); at != std::string::npos;
       at = session.shown.find(query, at + 1))
    ++count;
  for (; session.queries_answered < count; ++session.queries_answered)
    (void)!write(session.input, session.attributes_reply.data(), session.attributes_reply.size());
}

}  // namespace session_detail

// Starts the program (the kestavo just built unless another binary is given).
inline ProgramSession start_session(const SessionSettings& settings,
                                    const std::string& binary = KESTAVO_BINARY) {
  ProgramSession session;
  session.on_terminal = settings.on_terminal;
  session.attributes_reply = settings.attributes_reply;
  signal(SIGPIPE, SIG_IGN);
  if (settings.on_terminal) {
    int far_end = -1;
    winsize size = settings.terminal_size;
    session.pid = forkpty(&far_end, nullptr, nullptr, &size);
    if (session.pid == 0) session_detail::exec_program(settings, binary);
    session.input = session.output = far_end;
  } else {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return session;
    session.pid = fork();
    if (session.pid == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      const int errors = open((settings.folder / "errors.txt").c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(errors, STDERR_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1], errors}) close(fd);
      session_detail::exec_program(settings, binary);
    }
    close(in[0]);
    close(out[1]);
    session.input = in[1];
    session.output = out[0];
  }
  return session;
}

namespace session_detail {

// Reads what the program shows until it holds the text after position from, the program has
// gone, or the deadline has passed. Returns the position of the text, or npos.
inline std::size_t read_until_deadline(ProgramSession& session, std::string_view text,
                                       std::chrono::steady_clock::time_point deadline,
                                       std::size_t from) {
  for (;;) {
    if (session.on_terminal) session_detail::answer_queries(session);
    const std::size_t at = session.shown.find(text, from);
    if (at != std::string::npos) return at;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || session.ended) return std::string::npos;
    pollfd out{session.output, POLLIN, 0};
    if (poll(&out, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t got = read(session.output, buffer, sizeof buffer);
    if (got > 0) session.shown.append(buffer, static_cast<std::size_t>(got));
    else session.ended = true;  // the program has gone (EIO on a terminal, end on a pipe)
  }
}

inline std::chrono::steady_clock::time_point after_ms(int ms) {
  return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

}  // namespace session_detail

// Whether a file whose path holds the text is mapped into the running program.
inline bool program_maps(const ProgramSession& session, std::string_view text) {
  std::string maps;
  if (FILE* file = std::fopen(("/proc/" + std::to_string(session.pid) + "/maps").c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) maps.append(buffer, got);
    std::fclose(file);
  }
  return maps.find(text) != std::string::npos;
}

// Reads what the program shows until it holds the text after position from. Returns the
// position of the text, or npos when the program ended first (or hangs: the safety net).
inline std::size_t read_until(ProgramSession& session, std::string_view text,
                              std::size_t from = 0) {
  return session_detail::read_until_deadline(session, text,
                                             session_detail::after_ms(safety_net_ms), from);
}

// Whether the program shows the text after position from within the time given: for checking
// that something does not happen while the program waits. (On a busy machine such a check
// can only pass too easily, never fail by chance.)
inline bool shows_within(ProgramSession& session, std::string_view text, int ms,
                         std::size_t from = 0) {
  return session_detail::read_until_deadline(session, text, session_detail::after_ms(ms), from) !=
         std::string::npos;
}

inline void send(ProgramSession& session, std::string_view text) {
  (void)!write(session.input, text.data(), text.size());
}

// Whether the program reads its terminal key by key, as the line editor does at a prompt and
// the chart's wait does: the terminal is out of its line mode.
inline bool terminal_reads_keys(const ProgramSession& session) {
  termios mode{};
  return tcgetattr(session.input, &mode) == 0 && (mode.c_lflag & ICANON) == 0;
}

// Waits until the program reads its terminal key by key, reading what it shows meanwhile.
// Keys sent then reach the program as keys, not as a line the terminal edits and echoes.
// False when the program has gone, or hangs (the safety net).
inline bool wait_until_reading_keys(ProgramSession& session) {
  constexpr std::string_view never = "\x01\x02never";
  constexpr int look_again_ms = 10;
  const auto deadline = session_detail::after_ms(safety_net_ms);
  while (!terminal_reads_keys(session)) {
    if (session.ended || std::chrono::steady_clock::now() > deadline) return false;
    session_detail::read_until_deadline(session, never, session_detail::after_ms(look_again_ms), 0);
  }
  return true;
}

// Waits until the program has gone and returns its exit status, 128 + the signal when a signal
// ended it. Only a program that hangs is killed, when the deadline passes (status 128 + 9).
inline int wait_for_status(ProgramSession& session,
                           std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  while (waitpid(session.pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(session.pid, SIGKILL);
      waitpid(session.pid, &status, 0);
      break;
    }
    usleep(10000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// How the program reads its terminal where the input is ended: key by key (the line editor,
// the chart's wait), or in lines that the terminal edits (replies read without a line editor,
// where a Ctrl-D at the start of a line is the end of input at once).
enum class TerminalReading { keys, lines };

// Ends the input while the program reads it: Ctrl-D on a terminal, once the program reads keys
// when it reads them (the caller has seen the prompt it reads at), or the end of the pipe.
// Reads what the program shows until it has gone and returns its exit status. Only a program
// that hangs is hung up and killed, when the safety net runs out (status 128 + 9).
inline int finish_session(ProgramSession& session,
                          TerminalReading reading = TerminalReading::keys) {
  if (session.on_terminal) {
    if (reading == TerminalReading::keys) wait_until_reading_keys(session);
    send(session, "\x04");  // Ctrl-D: end of input
  } else {
    close(session.input);
  }
  const auto deadline = session_detail::after_ms(safety_net_ms);
  session_detail::read_until_deadline(session, std::string_view("\x01\x02never"), deadline, 0);
  if (session.on_terminal) close(session.input);
  else close(session.output);
  return wait_for_status(session, deadline);
}

// Waits until the saved chart is a whole PNG file: the PNG signature, and the closing IEND
// chunk at its end. False when the safety net runs out first.
inline bool wait_for_saved_chart(const std::filesystem::path& path) {
  constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
  constexpr std::string_view closing_chunk{"\0\0\0\0IEND\xae\x42\x60\x82", 12};
  const auto deadline = session_detail::after_ms(safety_net_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.starts_with(signature) && bytes.ends_with(closing_chunk)) return true;
    usleep(20000);
  }
  return false;
}

// From the banner to the chart's wait through the case menu: the display kind, "F", the file,
// all its nights and the label, each typed once its question is shown. False when a question
// did not come.
inline bool answer_chart_questions(ProgramSession& session, const std::string& display_kind,
                                   const std::string& file, const std::string& label) {
  const std::string enter = session.on_terminal ? "\r" : "\n";
  const std::pair<const char*, std::string> dialogue[] = {
      {"CGA or EGA", display_kind}, {"F for file", "F"}, {"Filename to Graph", file},
      {"Number of days", ""},       {"Enter Graph Label", label}};
  std::size_t from = 0;
  for (const auto& [question, reply] : dialogue) {
    from = read_until(session, question, from);
    if (from == std::string::npos) return false;
    from = read_until(session, "? ", from);
    if (from == std::string::npos) return false;
    send(session, reply + enter);
  }
  return true;
}
