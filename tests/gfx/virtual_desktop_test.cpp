// The window tests' virtual desktop ends with its test: when its owner goes out of scope, and
// when the process that started it ends without a word (a crash, a kill at the time-out).
#include "tests/support/virtual_desktop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Whether the process exists and has not ended (a zombie has ended).
bool process_running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  if (!(stat >> pid_field >> name >> state)) return false;
  return state != "Z" && state != "X";
}

bool ends_within_safety_net(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safety_net_ms);
  while (process_running(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(VirtualDesktop, EndsWhenItsOwnerGoesOutOfScope) {
  pid_t server = -1;
  {
    const VirtualDesktop desktop = start_virtual_desktop(64, 48);
    if (desktop.display.empty()) GTEST_SKIP() << "Xvfb could not start";
    server = desktop.server;
    EXPECT_TRUE(process_running(server));
  }
  EXPECT_FALSE(process_running(server));
}

TEST(VirtualDesktop, EndsWhenTheProcessThatStartedItEnds) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t test = fork();
  if (test == 0) {
    // A test process that starts a desktop and then ends at once, as a crash ends it.
    close(report[0]);
    VirtualDesktop desktop = start_virtual_desktop(64, 48);
    (void)!write(report[1], &desktop.server, sizeof desktop.server);
    _exit(1);
  }
  close(report[1]);
  pid_t server = -1;
  const bool reported = read(report[0], &server, sizeof server) == sizeof server;
  close(report[0]);
  waitpid(test, nullptr, 0);
  ASSERT_TRUE(reported);
  if (server <= 0) GTEST_SKIP() << "Xvfb could not start";
  EXPECT_TRUE(ends_within_safety_net(server)) << "Xvfb " << server << " outlived its test";
}

}  // namespace
