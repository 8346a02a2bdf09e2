// The chart shown in a pane of a real tmux: asking the terminal what it can show leaves the
// pane's title as it was (tmux takes an application program command, such as the kitty
// graphics query, for a new title). The test's tmux server has a socket of its own name and
// is killed when the test ends, however it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/run_program.h"

namespace {

const std::filesystem::path tmux_program = "/usr/bin/tmux";

// What the command prints on standard output, its last line end removed.
std::string output_of(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    pclose(pipe);
  }
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

std::string quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A tmux server of the test's own, killed when it goes out of scope.
struct TmuxServer {
  std::string socket_name;  // under tmux's own folder of sockets
  std::string command(const std::string& arguments) const {
    return tmux_program.string() + " -L " + quoted(socket_name) + " -f /dev/null " + arguments;
  }
  ~TmuxServer() { (void)!std::system(command("kill-server 2>/dev/null").c_str()); }
};

TEST(DisplayTmux, TheQueryLeavesThePaneTitleAsItWas) {
  if (!std::filesystem::exists(tmux_program)) GTEST_SKIP() << "tmux is not installed";
  const std::filesystem::path folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  // The chart of the file in the terminal, Enter at its wait, then the end of input.
  write_file_bytes(folder / "answers.txt", "E\nF\nMAR.TWI\n\nMarch 1990\n\n");
  const std::string pane_command =
      "cd " + quoted(folder.string()) + " && while [ ! -e go ]; do sleep 0.02; done; " +
      quoted(KESTAVO_BINARY) + " --display=terminal < answers.txt > /dev/tty 2> errors.txt;" +
      " echo $? > status; exec sleep " + std::to_string(safety_net_seconds);
  const TmuxServer server{"kestavo-test-" + std::to_string(getpid())};
  ASSERT_EQ(std::system(server.command("new-session -d -s chart -x 100 -y 30 " +
                                       quoted(pane_command)).c_str()),
            0);
  const std::string title_query = server.command("display-message -p -t chart '#{pane_title}'");
  const std::string title_before = output_of(title_query);
  ASSERT_FALSE(title_before.empty());

  write_file_bytes(folder / "go", "");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(safety_net_seconds);
  while (read_file_bytes(folder / "status").empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(read_file_bytes(folder / "status"), "0\n") << read_file_bytes(folder / "errors.txt");
  EXPECT_EQ(output_of(title_query), title_before);
}

}  // namespace
