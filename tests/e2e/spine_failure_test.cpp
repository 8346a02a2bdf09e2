// Failures that end the program, and the keyboard interrupt: the report and the exit status.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/spine_transcript.h"
#include "tests/support/run_program.h"

namespace {

const std::string new_case = "c\n\n";
const std::string site_replies = "Atlanta\n33.7\n-84.4\n-5\n";
const std::string hit_any_key = "Hit any key to return to system\n";

std::string site_transcript() {
  return banner() + asked(display_question, "c") + asked(case_question, "") +
         asked(site_questions[0], "Atlanta") + asked(site_questions[1], "33.7") +
         asked(site_questions[2], "-84.4") + asked(site_questions[3], "-5");
}

TEST(SpineFailure, FullDisk) {
  const auto folder = fresh_test_folder();
  std::filesystem::create_symlink("/dev/full", folder / "site.cfg");
  // What follows the report is never read: the key ends the program.
  const ProgramRun run = run_program({}, new_case + site_replies + "x\ne\n", folder);
  EXPECT_EQ(run.output, site_transcript() + "Disk full in writing site.cfg\n" + hit_any_key);
  EXPECT_EQ(run.status, 1);
}

TEST(SpineFailure, FileThatCannotBeCreated) {
  const auto folder = fresh_test_folder();
  std::filesystem::create_directory(folder / "site.cfg");
  const ProgramRun run = run_program({}, new_case + site_replies, folder);
  EXPECT_EQ(run.output, site_transcript() +
                            "Path/File access error in opening site.cfg for writing\n" + hit_any_key);
  EXPECT_EQ(run.status, 1);
}

TEST(SpineFailure, MissingFolder) {
  const auto folder = fresh_test_folder();
  std::filesystem::create_symlink("no_such_folder/site.cfg", folder / "site.cfg");
  const ProgramRun run = run_program({}, new_case + site_replies + "\n", folder);
  EXPECT_EQ(run.output,
            site_transcript() + "Path not found in opening site.cfg for writing\n" + hit_any_key);
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "no_such_folder"));
}

struct StartedProgram {
  pid_t pid = -1;
  int input = -1;   // writing end of the program's standard input
  int output = -1;  // reading end of its standard output
};

// Starts the program in the folder with its standard input and output on pipes.
StartedProgram start_program(const std::filesystem::path& folder) {
  int in_pipe[2], out_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1]}) close(fd);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execl(KESTAVO_BINARY, KESTAVO_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  return {pid, in_pipe[1], out_pipe[0]};
}

// Starts the program, waits for the first question, interrupts it, then types a key.
ProgramRun interrupted_run(const std::filesystem::path& folder) {
  const StartedProgram program = start_program(folder);
  if (program.pid <= 0) return {};
  const pid_t pid = program.pid;
  const int to_program = program.input;
  const int from_program = program.output;
  ProgramRun run;
  bool interrupted = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(safety_net_seconds);
  char buffer[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd output{from_program, POLLIN, 0};
    if (poll(&output, 1, 100) <= 0) continue;
    const ssize_t count = read(from_program, buffer, sizeof buffer);
    if (count <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(count));
    if (!interrupted && run.output.ends_with(display_question + "? ")) {
      kill(pid, SIGINT);
      interrupted = true;
    }
    if (run.output.ends_with(hit_any_key)) {
      const ssize_t written = write(to_program, "k", 1);
      EXPECT_EQ(written, 1);
    }
  }
  close(to_program);
  close(from_program);
  int status = 0;
  if (std::chrono::steady_clock::now() >= deadline) kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// Starts the program, waits for the first question, then interrupts it again and again until
// it ends, without typing a key; returns the exit status.
int status_after_interrupt_storm(const std::filesystem::path& folder) {
  const StartedProgram program = start_program(folder);
  if (program.pid <= 0) return -1;
  const pid_t pid = program.pid;
  int to_program = program.input;
  const int from_program = program.output;
  std::string output;
  char buffer[4096];
  while (!output.ends_with(display_question + "? ")) {
    pollfd ready{from_program, POLLIN, 0};
    if (poll(&ready, 1, safety_net_ms) <= 0) break;
    const ssize_t count = read(from_program, buffer, sizeof buffer);
    if (count <= 0) break;
    output.append(buffer, static_cast<std::size_t>(count));
  }
  // The storm lasts as long as it lasts: however few interrupts a busy machine delivers in it,
  // the program must end with 130.
  const auto storm_ends = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() < storm_ends) {
      kill(pid, SIGINT);
    } else {
      close(to_program);  // the key it waits for never comes: end its input instead
      to_program = -1;
      waitpid(pid, &status, 0);
      break;
    }
    // Drain the output so that the program never waits for the pipe.
    pollfd ready{from_program, POLLIN, 0};
    if (poll(&ready, 1, 0) > 0 && read(from_program, buffer, sizeof buffer) <= 0) {
    }
  }
  if (to_program >= 0) close(to_program);
  close(from_program);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SpineFailure, InterruptsDuringTheBreakReportStillEndWith130) {
  for (int run = 0; run < 5; ++run)
    EXPECT_EQ(status_after_interrupt_storm(fresh_test_folder()), 130) << run;
}

TEST(SpineFailure, KeyboardInterrupt) {
  const ProgramRun run = interrupted_run(fresh_test_folder());
  EXPECT_EQ(run.output, banner() + display_question + "? \n*Break* in asking \"" + display_question +
                            "\"\n" + hit_any_key);
  EXPECT_EQ(run.status, 130);
}

}  // namespace
