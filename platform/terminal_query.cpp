#include "platform/terminal_query.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace {

constexpr char escape = '\x1b';
constexpr int sixel_attribute = 4;       // "sixel graphics" in the device attributes
constexpr int cell_size_report = 6;      // first parameter of the cell size reply
// XTSMGRAPHICS: "CSI ? item ; status ; values S", item 1 the colour registers, 2 the largest
// sixel image (width ; height), status 0 when the terminal could tell.
constexpr int graphics_colour_registers = 1;
constexpr int graphics_sixel_geometry = 2;
constexpr int graphics_success = 0;
constexpr std::string_view kitty_query_id = "i=31";

// The numbers of a parameter list "6;20;10"; a missing number, or one beyond int, counts as 0.
std::vector<int> parameters_of(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    int value = 0;
    std::from_chars(text.data() + start, text.data() + end, value);
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

// A control sequence "ESC [ private? parameters final"; returns its length, 0 if incomplete.
std::size_t control_sequence_length(std::string_view text, std::size_t at) {
  for (std::size_t i = at + 2; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x40 && c <= 0x7e) return i - at + 1;  // the final byte
  }
  return 0;
}

bool believable_cell(int pixels) { return pixels > 0 && pixels <= largest_cell_pixels; }

// An XTSMGRAPHICS reply's numbers after the "?": item, status, values.
void read_graphics_attribute(const std::vector<int>& numbers, TerminalAbilities& abilities) {
  if (numbers.size() < 3 || numbers[1] != graphics_success) return;
  if (numbers[0] == graphics_colour_registers && numbers[2] > 0) {
    abilities.colour_registers = numbers[2];
  } else if (numbers[0] == graphics_sixel_geometry && numbers.size() == 4 && numbers[2] > 0 &&
             numbers[3] > 0) {
    abilities.sixel_width = numbers[2];
    abilities.sixel_height = numbers[3];
  }
}

void read_control_sequence(std::string_view sequence, TerminalReplies& replies) {
  const char final_byte = sequence.back();
  std::string_view body = sequence.substr(2, sequence.size() - 3);
  if (final_byte == 'c' && !body.empty() && body.front() == '?') {
    replies.complete = true;
    for (int attribute : parameters_of(body.substr(1)))
      if (attribute == sixel_attribute) replies.abilities.sixel = true;
  } else if (final_byte == 'S' && !body.empty() && body.front() == '?') {
    read_graphics_attribute(parameters_of(body.substr(1)), replies.abilities);
  } else if (final_byte == 't') {
    const std::vector<int> numbers = parameters_of(body);
    if (numbers.size() == 3 && numbers[0] == cell_size_report && believable_cell(numbers[1]) &&
        believable_cell(numbers[2])) {
      replies.abilities.cell_height = numbers[1];
      replies.abilities.cell_width = numbers[2];
    }
  }
}

// An application program command "ESC _ G keys ; message ESC \" from the kitty query.
void read_graphics_reply(std::string_view body, TerminalReplies& replies) {
  const std::size_t semicolon = body.find(';');
  if (semicolon == std::string_view::npos) return;
  std::string_view keys = body.substr(1, semicolon - 1);
  std::string_view message = body.substr(semicolon + 1);
  if (keys.find(kitty_query_id) != std::string_view::npos && message.substr(0, 2) == "OK")
    replies.abilities.kitty = true;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

QueryRoute query_route_from_environment() {
  for (const char* name : {"TMUX", "STY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return QueryRoute::multiplexer;
  }
  const char* term = std::getenv("TERM");
  const std::string_view type = term != nullptr ? term : "";
  return type.starts_with("screen") || type.starts_with("tmux") ? QueryRoute::multiplexer
                                                                 : QueryRoute::direct;
}

std::string_view terminal_queries(QueryRoute route) {
  // A 1x1 image queried but not stored, the sixel colour registers and largest image, the
  // cell size in pixels, the device attributes.
  constexpr std::string_view queries =
      "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"
      "\x1b[?1;1;0S"
      "\x1b[?2;1;0S"
      "\x1b[16t"
      "\x1b[c";
  constexpr std::size_t kitty_query_length = queries.find("\x1b[");
  return route == QueryRoute::direct ? queries : queries.substr(kitty_query_length);
}

TerminalReplies parse_terminal_replies(std::string_view text) {
  TerminalReplies replies;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != escape || at + 1 == text.size()) {
      if (text[at] != escape) replies.typed += text[at];
      ++at;
    } else if (text[at + 1] == '[') {
      const std::size_t length = control_sequence_length(text, at);
      if (length == 0) break;  // the rest of the reply is still on its way
      read_control_sequence(text.substr(at, length), replies);
      at += length;
    } else if (text[at + 1] == '_') {
      const std::size_t end = text.find("\x1b\\", at + 2);
      if (end == std::string_view::npos) break;
      read_graphics_reply(text.substr(at + 2, end - at - 2), replies);
      at = end + 2;
    } else {
      ++at;
    }
  }
  return replies;
}

TerminalReplies ask_terminal(int tty_fd, int timeout_ms, QueryRoute route) {
  termios saved{};
  if (tcgetattr(tty_fd, &saved) != 0) return {};
  termios raw = saved;
  // ISIG stays: a Ctrl-C typed while the terminal answers is the keyboard interrupt.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(tty_fd, TCSANOW, &raw);

  std::string text;
  TerminalReplies replies;
  if (write_all(tty_fd, terminal_queries(route))) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!replies.complete) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
      if (left.count() <= 0) break;
      pollfd terminal{tty_fd, POLLIN, 0};
      const int ready = poll(&terminal, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      char buffer[256];
      const ssize_t got = read(tty_fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      replies = parse_terminal_replies(text);
    }
  }
  // Keys typed meanwhile stay: nothing waiting to be read is dropped (a reply that comes later
  // than the wait is passed over as an escape sequence where keys are read).
  tcsetattr(tty_fd, TCSANOW, &saved);
  return replies;
}
