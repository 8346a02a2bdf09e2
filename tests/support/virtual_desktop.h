#pragma once
// A virtual X desktop (Xvfb) for the window tests, and what they need to look at it: window
// search and key presses through xdotool, screenshots through xwd.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "gfx/png_image.h"
#include "tests/support/run_program.h"

// The desktop is ended when its owner goes out of scope (a test that fails an assertion
// included), and by the kernel when the process that started it ends in any other way (a crash,
// a kill at the time-out): no Xvfb outlives its test.
struct VirtualDesktop {
  pid_t server = -1;
  std::string display;  // ":N"; empty when Xvfb could not start

  VirtualDesktop() = default;
  VirtualDesktop(VirtualDesktop&& other) noexcept
      : server(std::exchange(other.server, -1)), display(std::move(other.display)) {}
  VirtualDesktop& operator=(VirtualDesktop&& other) noexcept {
    std::swap(server, other.server);
    std::swap(display, other.display);
    return *this;
  }
  ~VirtualDesktop();
};

// Starts Xvfb on a display number it picks itself, and waits until it takes connections.
inline VirtualDesktop start_virtual_desktop(int width, int height) {
  VirtualDesktop desktop;
  int ready[2];
  if (pipe(ready) != 0) return desktop;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // ended with the test's process, however it ends
    if (getppid() != parent) _exit(1);
    close(ready[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  if (pid < 0) {
    close(ready[0]);
    return desktop;
  }
  std::string number;
  pollfd in{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&in, 1, safety_net_ms) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return desktop;
  }
  desktop.server = pid;
  desktop.display = ":" + number;
  return desktop;
}

inline void stop_virtual_desktop(VirtualDesktop& desktop) {
  if (desktop.server <= 0) return;
  kill(desktop.server, SIGTERM);
  waitpid(desktop.server, nullptr, 0);
  desktop.server = -1;
}

inline VirtualDesktop::~VirtualDesktop() { stop_virtual_desktop(*this); }

// What a shell command prints, run with DISPLAY set to the desktop.
inline std::string desktop_command(const VirtualDesktop& desktop, const std::string& command) {
  const std::string line = "DISPLAY=" + desktop.display + " " + command + " 2>/dev/null";
  std::string output;
  if (FILE* pipe = popen(line.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    pclose(pipe);
  }
  return output;
}

namespace desktop_detail {

// The id of the first visible window whose title contains the text; empty when there is none.
// (Titles are read as _NET_WM_NAME: xdotool's own name search cannot read the WM_NAME that SDL
// writes in a UTF-8 locale.)
inline std::string window_titled(const VirtualDesktop& desktop, const std::string& title) {
  const std::string ids = desktop_command(desktop, "xdotool search --onlyvisible --class ''");
  for (std::size_t at = 0, end; (end = ids.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string id = ids.substr(at, end - at);
    if (desktop_command(desktop, "xdotool getwindowname " + id).find(title) != std::string::npos)
      return id;
  }
  return {};
}

constexpr auto look_again = std::chrono::milliseconds(50);

}  // namespace desktop_detail

// The id of the first window whose title contains the text, once there is one; empty when the
// safety net runs out first.
inline std::string find_window(const VirtualDesktop& desktop, const std::string& title) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safety_net_ms);
  for (;;) {
    const std::string id = desktop_detail::window_titled(desktop, title);
    if (!id.empty() || std::chrono::steady_clock::now() > deadline) return id;
    std::this_thread::sleep_for(desktop_detail::look_again);
  }
}

// Waits until no window's title contains the text; false when the safety net runs out first.
inline bool window_gone(const VirtualDesktop& desktop, const std::string& title) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safety_net_ms);
  while (!desktop_detail::window_titled(desktop, title).empty()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(desktop_detail::look_again);
  }
  return true;
}

// An X window dump of a 24-bit TrueColor window (what xwd writes on Xvfb) as an image.
inline RgbImage image_of_window_dump(const std::string& dump) {
  constexpr std::size_t header_fields = 25;
  constexpr std::size_t colour_entry_bytes = 12;
  if (dump.size() < header_fields * 4) return {};
  auto field = [&](std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(dump[i * 4 + k]); };
    return static_cast<std::size_t>(byte(0)) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
  };
  const std::size_t header_size = field(0), width = field(4), height = field(5);
  const std::size_t byte_order = field(7), bits_per_pixel = field(11), line_bytes = field(12);
  const std::size_t colours = field(19);
  const std::size_t data = header_size + colours * colour_entry_bytes;
  if (bits_per_pixel != 32 || dump.size() < data + height * line_bytes) return {};
  RgbImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.rgb.reserve(width * height * 3);
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) {
      const char* pixel = dump.data() + data + y * line_bytes + x * 4;
      const auto byte = [&](int k) { return static_cast<std::uint8_t>(pixel[k]); };
      // Little-endian 0x00RRGGBB is stored B, G, R, 0.
      if (byte_order == 0) image.rgb.insert(image.rgb.end(), {byte(2), byte(1), byte(0)});
      else image.rgb.insert(image.rgb.end(), {byte(1), byte(2), byte(3)});
    }
  return image;
}

inline RgbImage window_screenshot(const VirtualDesktop& desktop, const std::string& window) {
  return image_of_window_dump(desktop_command(desktop, "xwd -silent -id " + window));
}

// Screenshots of the window until one shows what the test waits for, which it returns; the
// last one taken when the safety net runs out first. (A window shows what a program drew
// once the desktop has carried out its drawing requests, which takes a moment on a busy
// machine.)
template <typename Shows>
RgbImage screenshot_once(const VirtualDesktop& desktop, const std::string& window, Shows shows) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safety_net_ms);
  for (;;) {
    RgbImage shot = window_screenshot(desktop, window);
    if (shows(shot) || std::chrono::steady_clock::now() > deadline) return shot;
    std::this_thread::sleep_for(desktop_detail::look_again);
  }
}
