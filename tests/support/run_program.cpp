/*
 * Feeds a child process through one pipe while draining its two output pipes in the same poll
 * loop, so neither side can block forever on a full pipe. The loop ends when both outputs reach
 * end of file, poll fails or the deadline passes; only then is the child reaped and its status
 * worked out. The file helpers around it give each call a folder of its own and move bytes
 * unchanged between tests and disk.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

std::string current_test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return "no_test";
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterized tests have slashes in their names; "Sizes/Chart.Draws/0" becomes
  // "Sizes_Chart.Draws_0", which keeps the folder a single level deep.
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

void set_non_blocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

std::filesystem::path fresh_test_folder() {
  static std::atomic<int> counter{0};
  // The process id keeps test processes running side by side apart, and the counter separates
  // several calls within one test.
  auto folder = std::filesystem::current_path() / "test_folders" /
                (current_test_name() + "_" + std::to_string(getpid()) + "_" +
                 std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

ProgramRun run_program(const std::vector<std::string>& arguments, const std::string& input,
                       const std::filesystem::path& folder, int timeout_seconds) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
    throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    // The child must drop its copy of the input's write end, or it would never see end of input.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
      close(fd);
    if (chdir(folder.c_str()) != 0) _exit(126);
    // Scripted runs never reach a desktop: the chart goes to no window on the tester's screen.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::vector<char*> argv;
    std::string binary = KESTAVO_BINARY;
    argv.push_back(binary.data());
    // execv takes pointers to mutable characters, so they point into these copies, which must not
    // be resized afterwards.
    std::vector<std::string> copies = arguments;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  // While the parent held the write ends of the output pipes, reading them would never report end
  // of file.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // Writing to a child that has already exited then fails with EPIPE instead of killing the test
  // process; the setting stays in force after the call.
  signal(SIGPIPE, SIG_IGN);
  set_non_blocking(in_pipe[1]);
  set_non_blocking(out_pipe[0]);
  set_non_blocking(err_pipe[0]);

  ProgramRun run;
  std::size_t written = 0;
  int in_fd = in_pipe[1];
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  bool out_open = true, err_open = true;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  char buffer[65536];
  while (out_open || err_open) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3];
    int n = 0;
    if (out_open) fds[n++] = {out_pipe[0], POLLIN, 0};
    if (err_open) fds[n++] = {err_pipe[0], POLLIN, 0};
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    // The 100 ms limit brings a silent child back to the deadline check.
    if (poll(fds, n, 100) < 0 && errno != EINTR) break;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in_fd) {
        ssize_t w = write(in_fd, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        // A real write error counts as everything written, so the input is closed and output is
        // still collected.
        if (w < 0 && errno != EAGAIN) written = input.size();
        if (written >= input.size()) {
          close(in_fd);
          in_fd = -1;
        }
        continue;
      }
      ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
      if (r > 0) {
        (fds[i].fd == out_pipe[0] ? run.output : run.errors).append(buffer, static_cast<std::size_t>(r));
      } else if (r == 0 || (errno != EAGAIN && errno != EINTR)) {
        (fds[i].fd == out_pipe[0] ? out_open : err_open) = false;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A child killed at the deadline by SIGKILL, signal 9, gives 137.
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return run;
}

std::string read_file_bytes(const std::filesystem::path& path) {
  // A file that cannot be opened yields an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string read_fixture(const std::string& relative_path) {
  return read_file_bytes(std::filesystem::path(KESTAVO_SOURCE_DIR) / "tests" / relative_path);
}
