// No wait that a signal cannot end, and the terminal put back on every stop and ending: a read
// or write that waits on a device ends with Ctrl-C, SIGTERM and SIGHUP; the status is 128 + the
// signal at every wait; Ctrl-Z puts the terminal's modes and cursor back and fg puts the
// program's in force again; Ctrl-\ shows the cursor; a Ctrl-C typed while the terminal is asked
// what it can show is the keyboard interrupt; running out of memory is reported.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/report_session.h"
#include "tests/e2e/signal_session.h"
#include "tests/support/program_session.h"
#include "tests/support/run_program.h"

namespace {

const std::string earlier_report = " an earlier report\r\n";

// Whether the process waits in the system call (SYS_read, SYS_write, SYS_poll) whose first
// argument is the descriptor given, or with descriptor -1 anything but standard input.
bool waits_in(pid_t pid, long call, int descriptor) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  std::string first_argument;
  if (!(file >> number >> first_argument) || number != call) return false;
  const long argument = std::stol(first_argument, nullptr, 16);
  return descriptor < 0 ? argument != STDIN_FILENO : argument == descriptor;
}

// Waits until the program waits in the call, reading what it shows meanwhile; false when it
// has gone or hangs elsewhere (the safety net).
bool wait_until_waiting_in(ProgramSession& session, long call, int descriptor = -1) {
  const auto deadline = session_detail::after_ms(safety_net_ms);
  while (!waits_in(session.pid, call, descriptor)) {
    if (session.ended || std::chrono::steady_clock::now() > deadline) return false;
    session_detail::read_until_deadline(session, "\x01\x02never", session_detail::after_ms(10), 0);
  }
  return true;
}

// A folder with the site file and an earlier report.
std::filesystem::path report_folder() {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", atlanta);
  write_file_bytes(folder / "SUN.TWI", earlier_report);
  return folder;
}

std::filesystem::path chart_folder() {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  return folder;
}

// Answers the new case's questions on the terminal up to the report, one each time it is asked.
bool answer_report_questions(ProgramSession& session, const std::string& file,
                             const std::string& nights) {
  const std::pair<const char*, std::string> dialogue[] = {
      {"CGA or EGA", "C"}, {"F for file", ""}, {"Output file", file},
      {"Number of days", nights}, {"(Y/n)", ""}};
  std::size_t from = 0;
  for (const auto& [question, reply] : dialogue) {
    from = read_until(session, question, from);
    if (from == std::string::npos || !wait_until_reading_keys(session)) return false;
    send(session, reply + "\r");
  }
  return true;
}

const int ending_signals[] = {SIGTERM, SIGHUP};

TEST(SignalWaits, ABlockedReadOfTheTerminalAsReportFileEnds) {
  // The report is written to /dev/tty; the chart then reads its records from the terminal.
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    const auto folder = report_folder();
    ProgramSession session = start_session(terminal_settings(folder, {"--today=1990-06-14"}));
    ASSERT_TRUE(answer_report_questions(session, "/dev/tty", "2")) << session.shown;
    ASSERT_TRUE(wait_until_waiting_in(session, SYS_read)) << "the chart reads the terminal";
    if (signal_number == SIGINT) {
      kill(session.pid, SIGINT);
      ASSERT_NE(read_until(session, "Hit any key"), std::string::npos) << session.shown;
      EXPECT_NE(session.shown.find("*Break*"), std::string::npos);
      ASSERT_TRUE(wait_until_reading_keys(session));
      send(session, "x");
      EXPECT_EQ(status_at_end(session), 130);
    } else {
      EXPECT_EQ(end_with(session, signal_number), 128 + signal_number) << session.shown;
    }
    EXPECT_TRUE(modes_are_fresh(session));
    EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), earlier_report);
    close(session.input);
  }
}

TEST(SignalWaits, AWriteToOutputStoppedWithCtrlSEnds) {
  for (int signal_number : ending_signals) {
    const auto folder = report_folder();
    ProgramSession session = start_session(terminal_settings(folder, {"--today=1990-06-14"}));
    ASSERT_TRUE(answer_report_questions(session, "", "500000")) << session.shown;
    ASSERT_NE(read_until(session, "Sun  20 "), std::string::npos) << session.shown;
    send(session, "\x13");  // Ctrl-S: the terminal holds the output
    ASSERT_TRUE(wait_until_waiting_in(session, SYS_write, STDOUT_FILENO));
    EXPECT_EQ(end_with(session, signal_number), 128 + signal_number);
    EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), earlier_report);
    close(session.input);
  }
}

TEST(SignalWaits, ASaveChartOntoAPipeIsRefused) {
  // Named at the start: refused with the command line's status.
  const auto folder = chart_folder();
  ASSERT_EQ(mkfifo((folder / "c.png").c_str(), 0644), 0);
  const ProgramRun refused =
      run_program({"--display=none", "--save-chart=c.png"}, "", folder);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.errors.find("cannot save the chart as c.png: it is a pipe"), std::string::npos)
      << refused.errors;

  // Made after the start: refused as a report file is, with no wait for a reader.
  const auto later = chart_folder();
  ProgramSession session =
      start_session({{"--display=none", "--save-chart=c.png"}, later, {}, false, {}, ""});
  ASSERT_NE(read_until(session, "CGA or EGA"), std::string::npos);
  ASSERT_EQ(mkfifo((later / "c.png").c_str(), 0644), 0);
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
  EXPECT_NE(read_until(session, "Path/File access error in writing c.png\nHit any key"),
            std::string::npos)
      << session.shown;
  send(session, "x\n");
  close(session.input);
  EXPECT_EQ(status_at_end(session), 1);
  close(session.output);
}

// The two waits for "Hit any key" and what leads to each, as typed on standard input.
struct KeyWait {
  const char* what;
  const char* typed;
  const char* shown;  // what the program shows before it waits
};
const KeyWait key_waits[] = {
    {"a failure's", "e\nf\nNOFILE.TWI\n\n", "NOFILE.TWI for reading\nHit any key"},
    {"a break's", "", "*Break*"},
};

TEST(SignalWaits, EverySignalAtHitAnyKeyGivesItsStatus) {
  for (const KeyWait& wait : key_waits) {
    for (int signal_number : ending_signals) {
      const auto folder = chart_folder();
      ProgramSession session =
          start_session({{"--display=none"}, folder, {}, false, {}, ""});
      ASSERT_NE(read_until(session, "CGA or EGA"), std::string::npos);
      send(session, wait.typed);
      if (std::string_view(wait.typed).empty()) kill(session.pid, SIGINT);
      ASSERT_NE(read_until(session, wait.shown), std::string::npos) << session.shown;
      ASSERT_TRUE(wait_until_waiting_in(session, SYS_poll)) << "the key is waited for";
      EXPECT_EQ(end_with(session, signal_number), 128 + signal_number) << wait.what;
      close(session.input);
      close(session.output);
    }
  }
}

TEST(SignalWaits, AHangupOfTheTerminalMidReportGives129) {
  const auto folder = report_folder();
  ProgramSession session = start_session(terminal_settings(folder, {"--today=1990-06-14"}));
  ASSERT_TRUE(answer_report_questions(session, "", "500000")) << session.shown;
  ASSERT_NE(read_until(session, "Sun  20 "), std::string::npos) << session.shown;
  close(session.input);  // the terminal's window is closed
  session.ended = true;
  EXPECT_EQ(status_at_end(session), 128 + SIGHUP);
  EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), earlier_report);
}

TEST(SignalWaits, CtrlBackslashAtTheChartShowsTheCursor) {
  ProgramSession session = start_session(terminal_settings(chart_folder(), {"--display=terminal"}));
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
  ASSERT_NE(read_until(session, "Enter to continue"), std::string::npos) << session.shown;
  ASSERT_TRUE(wait_until_reading_keys(session));
  const std::size_t hidden = session.shown.rfind("\x1b[?25l");
  ASSERT_NE(hidden, std::string::npos);
  send(session, "\x1c");  // Ctrl-\: SIGQUIT
  EXPECT_EQ(status_at_end(session), 128 + SIGQUIT);
  EXPECT_NE(session.shown.find("\x1b[?25h", hidden), std::string::npos) << "the cursor is back";
  EXPECT_TRUE(modes_are_fresh(session));
  close(session.input);
}

TEST(SignalWaits, CtrlCWhileTheTerminalIsAskedIsTheKeyboardInterrupt) {
  SessionSettings settings = terminal_settings(chart_folder(), {"--display=terminal"});
  settings.attributes_reply = "";  // a terminal that does not answer: the query waits it out
  ProgramSession session = start_session(settings);
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
  ASSERT_NE(read_until(session, "\x1b[c"), std::string::npos) << session.shown;
  send(session, "\x03");
  ASSERT_NE(read_until(session, "*Break*"), std::string::npos) << session.shown;
  ASSERT_TRUE(wait_until_reading_keys(session));
  send(session, "x");
  EXPECT_EQ(status_at_end(session), 130);
  close(session.input);
}

// The program as a shell's foreground job on a pseudo-terminal: in a process group of its own,
// which Ctrl-Z stops. The stand-in shell (the session leader) shows "[stopped]" when the job
// stops, with the terminal's modes as the job left them; on a line "fg" it sets its own modes
// (as a shell does at its prompt), gives the job the terminal again and continues it. It ends
// with the job's status.
[[noreturn]] void run_stand_in_shell(const SessionSettings& settings) {
  signal(SIGTTOU, SIG_IGN);  // the shell sets the terminal's foreground from the background
  termios shell_modes{};
  tcgetattr(STDIN_FILENO, &shell_modes);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    signal(SIGTTOU, SIG_DFL);
    session_detail::exec_program(settings, KESTAVO_BINARY);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) _exit(125);
    if (!WIFSTOPPED(status)) _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    tcsetpgrp(STDIN_FILENO, getpgrp());
    constexpr std::string_view stopped = "[stopped]\r\n";
    (void)!write(STDOUT_FILENO, stopped.data(), stopped.size());
    std::string line;
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n' && byte != '\r') line += byte;
    tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
    tcsetpgrp(STDIN_FILENO, job);
    kill(-job, SIGCONT);
  }
}

ProgramSession start_job_session(const SessionSettings& settings) {
  ProgramSession session;
  session.on_terminal = true;
  int far_end = -1;
  winsize size = settings.terminal_size;
  session.pid = forkpty(&far_end, nullptr, nullptr, &size);
  if (session.pid == 0) run_stand_in_shell(settings);
  session.input = session.output = far_end;
  return session;
}

// Sends the signal to the job (the terminal's foreground) and returns the shell's status.
int end_job_with(ProgramSession& session, int signal_number) {
  kill(-tcgetpgrp(session.input), signal_number);
  return status_at_end(session);
}

// Ctrl-Z once the program reads keys; true when the shell has seen the job stop. The text
// shown from then on starts at stopped_at.
bool suspend(ProgramSession& session, std::size_t& stopped_at) {
  if (!wait_until_reading_keys(session)) return false;
  send(session, "\x1a");
  stopped_at = read_until(session, "[stopped]");
  return stopped_at != std::string::npos;
}

TEST(SignalWaits, CtrlZAndFgAtAPromptPutTheModesBackAndInForce) {
  ProgramSession session = start_job_session(terminal_settings(fresh_test_folder()));
  ASSERT_NE(read_until(session, "CGA or EGA  (C or E)   ? "), std::string::npos) << session.shown;
  ASSERT_TRUE(wait_until_reading_keys(session));
  send(session, "abc");
  ASSERT_NE(read_until(session, "? abc"), std::string::npos);
  std::size_t stopped_at = 0;
  ASSERT_TRUE(suspend(session, stopped_at)) << session.shown;
  EXPECT_TRUE(modes_are_fresh(session)) << "the stopped program left the terminal as it was";
  send(session, "fg\r");
  ASSERT_TRUE(wait_until_reading_keys(session)) << "the editor's modes are in force again";
  EXPECT_NE(read_until(session, "CGA or EGA  (C or E)   ? abc", stopped_at), std::string::npos)
      << "the prompt and the line are shown again";
  send(session, "\x1b[D\x1b[DX\r");  // Left, Left, X, Enter: "aXbc"
  ASSERT_NE(read_until(session, " F for file", stopped_at), std::string::npos) << session.shown;
  EXPECT_EQ(session.shown.find("^[", stopped_at), std::string::npos) << "no key echoed raw";
  EXPECT_NE(session.shown.find("Xbc", stopped_at), std::string::npos) << "X went in after a";
  EXPECT_EQ(end_job_with(session, SIGTERM), 128 + SIGTERM);
  close(session.input);
}

TEST(SignalWaits, CtrlZAndFgAtTheChartShowAndHideTheCursor) {
  ProgramSession session =
      start_job_session(terminal_settings(chart_folder(), {"--display=terminal"}));
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
  ASSERT_NE(read_until(session, "Enter to continue"), std::string::npos) << session.shown;
  ASSERT_TRUE(wait_until_reading_keys(session));
  const std::size_t hidden = session.shown.rfind("\x1b[?25l");
  ASSERT_NE(hidden, std::string::npos);
  std::size_t stopped_at = 0;
  ASSERT_TRUE(suspend(session, stopped_at)) << session.shown;
  const std::size_t shown_again = session.shown.find("\x1b[?25h", hidden);
  EXPECT_LT(shown_again, stopped_at) << "the cursor is shown before the program stops";
  EXPECT_TRUE(modes_are_fresh(session));
  send(session, "fg\r");
  ASSERT_TRUE(wait_until_reading_keys(session)) << "the chart's key mode is in force again";
  EXPECT_NE(read_until(session, "\x1b[?25l", stopped_at), std::string::npos)
      << "the cursor is hidden again";
  send(session, "\r");
  EXPECT_NE(read_until(session, "CGA or EGA", stopped_at), std::string::npos) << "the wait ends";
  EXPECT_EQ(end_job_with(session, SIGTERM), 128 + SIGTERM);
  close(session.input);
}

TEST(SignalWaits, RunningOutOfMemoryIsReportedAndPutsTheTerminalBack) {
  // Every allocation of a chart's picture or more fails, as with a memory limit.
  SessionSettings settings = terminal_settings(chart_folder(), {"--display=terminal"});
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  settings.environment.push_back({"LD_PRELOAD", FAILING_NEW_LIBRARY});
  settings.environment.push_back({"KESTAVO_TEST_FAILING_NEW_BYTES", "200000"});
  settings.environment.push_back(
      {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":verify_asan_link_order=0"});
  ProgramSession session = start_session(settings);
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
  ASSERT_NE(read_until(session, "Out of memory\r\nHit any key"), std::string::npos)
      << session.shown;
  ASSERT_TRUE(wait_until_reading_keys(session));
  send(session, "x");
  EXPECT_EQ(status_at_end(session), 1);
  EXPECT_TRUE(modes_are_fresh(session));
  const std::size_t hidden = session.shown.rfind("\x1b[?25l");
  if (hidden != std::string::npos) {
    EXPECT_NE(session.shown.find("\x1b[?25h", hidden), std::string::npos) << "the cursor is back";
  }
  close(session.input);
}

}  // namespace
