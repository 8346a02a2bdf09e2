// Every ending cleans up: a report under way that SIGPIPE (its output piped into a reader that
// stops), SIGQUIT, SIGUSR1, SIGALRM or SIGXFSZ ends leaves the earlier report as it was and no
// temporary file, and the program ends with that signal; temporary files that a killed run
// left behind are removed by the next run, those of a process still running are not.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/report_session.h"
#include "tests/faults/folder_names.h"
#include "tests/support/run_program.h"

namespace {

const std::string long_report = "c\n\n\n2000000\n\n";  // about half a minute of nights

struct LongRun {
  pid_t pid = -1;
  int input = -1;
  int output = -1;
};

// Starts a long report over the earlier report, on pipes, with every signal's default action
// (the test's own SIGPIPE is ignored) and no core file.
LongRun start_long_report(const std::filesystem::path& folder) {
  write_file_bytes(folder / "SITE.cfg", atlanta);
  write_file_bytes(folder / "SUN.TWI", earlier_report);
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    signal(SIGPIPE, SIG_DFL);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execl(KESTAVO_BINARY, KESTAVO_BINARY, "--today=1990-06-14", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  (void)!write(in[1], long_report.data(), long_report.size());
  return {pid, in[1], out[0]};
}

// The size of the run's temporary file; 0 while there is none.
std::uintmax_t temporary_file_size(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (entry.path().filename().string().starts_with(".kestavo-"))
      return entry.file_size(ignored);
  return 0;
}

// Reads the run's console until its temporary file holds records; false at the safety net.
bool wait_for_records(const LongRun& run, const std::filesystem::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(safety_net_seconds);
  char buffer[65536];
  while (temporary_file_size(folder) == 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd output{run.output, POLLIN, 0};
    if (poll(&output, 1, 10) > 0 && read(run.output, buffer, sizeof buffer) <= 0) return false;
  }
  return true;
}

// Reads (or, with the output closed, just waits) until the run has gone; its ending signal.
int ending_signal_of(LongRun& run) {
  char buffer[65536];
  if (run.output >= 0)
    while (read(run.output, buffer, sizeof buffer) > 0) {
    }
  int status = 0;
  waitpid(run.pid, &status, 0);
  close(run.input);
  if (run.output >= 0) close(run.output);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
}

TEST(EndingSignals, ARunEndedBySignalLeavesTheEarlierReportAndNoTemporaryFile) {
  for (int signal_number : {SIGPIPE, SIGQUIT, SIGUSR1, SIGALRM, SIGXFSZ}) {
    const std::string what = strsignal(signal_number);
    const auto folder = fresh_test_folder();
    LongRun run = start_long_report(folder);
    ASSERT_TRUE(wait_for_records(run, folder)) << what;
    if (signal_number == SIGPIPE) {
      close(run.output);  // as `kestavo | head` when head has its lines
      run.output = -1;
    } else {
      kill(run.pid, signal_number);
    }
    EXPECT_EQ(ending_signal_of(run), signal_number) << what << ": status 128 + the signal";
    EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), earlier_report) << what;
    EXPECT_EQ(names_in(folder), (std::set<std::string>{"SITE.cfg", "SUN.TWI"})) << what;
  }
}

TEST(EndingSignals, ALaterRunRemovesTheTemporaryFilesOfProcessesThatAreGone) {
  const auto folder = fresh_test_folder();
  LongRun killed = start_long_report(folder);
  ASSERT_TRUE(wait_for_records(killed, folder));
  kill(killed.pid, SIGKILL);  // no handler runs: its temporary file stays
  EXPECT_EQ(ending_signal_of(killed), SIGKILL);
  EXPECT_EQ(names_in(folder).size(), 3u) << "SITE.cfg, SUN.TWI and the killed run's file";
  // The file of a process still running (this test) stays, as do names of other patterns.
  const std::string living = ".kestavo-" + std::to_string(getpid()) + "-1.tmp";
  for (const char* name : {".kestavo-notes.tmp", ".kestavo-12-.tmp"})
    write_file_bytes(folder / name, "kept");
  write_file_bytes(folder / living, "kept");

  const ProgramRun later = run_program({"--today=1990-06-14"}, "c\n\n\n2\n\n\n", folder);
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(read_file_bytes(folder / "SUN.TWI").size(), 180u);
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"SITE.cfg", "SUN.TWI", living,
                                                     ".kestavo-notes.tmp", ".kestavo-12-.tmp"}));
}

}  // namespace
