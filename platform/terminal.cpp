#include "platform/terminal.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>

#include "base/failure.h"
#include "base/system_messages.h"

namespace {

volatile sig_atomic_t interrupt_arrived = 0;
volatile sig_atomic_t ending_signal = 0;  // SIGTERM or SIGHUP once one has arrived, else 0
volatile sig_atomic_t continued = 0;      // SIGCONT has arrived since the last look

// What a signal that stops or ends the program at once puts back: the terminal's modes as the
// program found them, and the cursor when the picture has hidden it.
termios starting_modes{};
volatile sig_atomic_t have_starting_modes = 0;
volatile sig_atomic_t cursor_hidden = 0;
constexpr char show_cursor[] = "\x1b[?25h";
constexpr char hide_cursor[] = "\x1b[?25l";

extern "C" void note_interrupt(int) { interrupt_arrived = 1; }
extern "C" void note_ending_signal(int signal_number) { ending_signal = signal_number; }

// The signals that end the program in good order: they are noted like the keyboard interrupt,
// so that the terminal, the picture and the files are put right before it ends.
constexpr int orderly_ending_signals[] = {SIGTERM, SIGHUP};

// Console output to a pipe or a file is collected here and written in large blocks: before
// standard input is read, before the chart waits, around a failure report, at every exit, and
// when the block is full. A terminal gets every write at once.
constexpr std::size_t output_block_size = 65536;  // bytes
char output_block[output_block_size];
volatile sig_atomic_t output_used = 0;  // bytes of output_block not yet written

// The signals that end the program at once (abort() among them); their handler runs the
// cleanup (the temporary files of a report under way) and writes the block first. One the
// program was started with ignored stays ignored.
constexpr int ending_signals[] = {SIGQUIT, SIGABRT, SIGPIPE, SIGUSR1, SIGALRM, SIGXFSZ};
void (*volatile ending_cleanup)() = nullptr;

// Once an ending signal has arrived, a write waits at most this long for standard output to
// take bytes (a terminal stopped with Ctrl-S, a pipe nobody reads), then gives up.
constexpr int ending_write_wait_ms = 1000;

// Whether standard output takes bytes within the time.
bool output_takes_bytes_within(int timeout_ms) {
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  return poll(&output, 1, timeout_ms) > 0;
}

// Writes all the bytes to standard output; 0, or the system's error number. A write that
// waits ends with EINTR when Ctrl-C or an ending signal arrives, and after an ending signal
// with EAGAIN when nothing is taken for ending_write_wait_ms. Safe in a signal handler.
int send_to_output(const char* bytes, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    if (ending_signal != 0 && !output_takes_bytes_within(ending_write_wait_ms)) return EAGAIN;
    const ssize_t count = write(STDOUT_FILENO, bytes + written, size - written);
    if (count < 0 && errno == EINTR) {
      if (interrupt_arrived != 0 || ending_signal != 0) return EINTR;
      continue;
    }
    if (count <= 0) return count < 0 ? errno : ENOSPC;
    written += static_cast<std::size_t>(count);
  }
  return 0;
}

// The terminal's modes and cursor as the program found them. Safe in a signal handler.
void put_terminal_back() {
  if (have_starting_modes != 0) tcsetattr(STDIN_FILENO, TCSANOW, &starting_modes);
  if (cursor_hidden != 0) send_to_output(show_cursor, sizeof show_cursor - 1);
}

void install_handler(int signal_number, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;  // no SA_RESTART: a read or write that waits returns with EINTR
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

// Ctrl-Z: the terminal is put back as the program found it, the program stops as it would
// have, and once continued (fg) its own modes and cursor are put back in force.
extern "C" void suspend_in_good_order(int) {
  const int saved_errno = errno;
  termios program_modes{};
  const bool have_program_modes =
      have_starting_modes != 0 && tcgetattr(STDIN_FILENO, &program_modes) == 0;
  put_terminal_back();
  install_handler(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // stopped here until SIGCONT
  install_handler(SIGTSTP, suspend_in_good_order);
  if (have_program_modes) tcsetattr(STDIN_FILENO, TCSANOW, &program_modes);
  if (cursor_hidden != 0) send_to_output(hide_cursor, sizeof hide_cursor - 1);
  continued = 1;
  errno = saved_errno;
}

extern "C" void note_continued(int) { continued = 1; }

// An ending signal: what the block holds goes out and the terminal is put back, then the
// signal ends the program as it would have (the handler was installed to run once).
extern "C" void write_block_and_end(int signal_number) {
  const int saved_errno = errno;
  if (ending_cleanup != nullptr) ending_cleanup();
  send_to_output(output_block, static_cast<std::size_t>(output_used));
  output_used = 0;
  put_terminal_back();
  errno = saved_errno;
  raise(signal_number);
}

// Blocks the ending signals while it lives, so that their handler never writes a block twice.
struct EndingSignalsHeld {
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal_number : ending_signals) sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &previous);
  }
  ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  sigset_t previous{};
};

// A write cut short by Ctrl-C or an ending signal is that interrupt; anything else a failure.
void fail_writing_console(int error) {
  constexpr std::string_view where = "writing to the console";
  if (error == EINTR || ending_signal != 0) check_interrupt(where);
  fail(system_error_message(error), std::string(where));
}

constexpr std::size_t input_chunk = 4096;  // bytes read from standard input at a time

enum class InputWait { ready, timed_out, continued };

// Waits until standard input can be read, at most timeout_ms (negative: without limit); with
// until_continued, also until the program is continued after a stop, during the wait or since
// the last wait that looked (a stop while the line editor was drawing between two keys, too).
InputWait wait_for_input(int timeout_ms, std::string_view where, bool until_continued = false) {
  for (;;) {
    check_interrupt(where);
    if (until_continued && continued != 0) {
      continued = 0;
      return InputWait::continued;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, timeout_ms);
    if (ready > 0) return InputWait::ready;
    if (ready == 0) return InputWait::timed_out;
    if (errno != EINTR) return InputWait::ready;  // let read() report what is wrong
  }
}

// Drops the bytes of pending_input already delivered.
void drop_delivered_input(ConsoleStreams& state) {
  state.pending_input.erase(0, state.read_position);
  state.read_position = 0;
}

// Reads what standard input has into pending_input; false at its end.
bool fill_pending_input(ConsoleStreams& state, std::string_view where) {
  if (state.input_ended) return false;
  char chunk[input_chunk];
  for (;;) {
    check_interrupt(where);
    const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
    if (count > 0) {
      drop_delivered_input(state);
      state.pending_input.append(chunk, static_cast<std::size_t>(count));
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    state.input_ended = true;  // end of input; a read error ends it too
    return false;
  }
}

}  // namespace

void start_console(ConsoleStreams& state) {
  state.input_terminal = isatty(STDIN_FILENO) == 1;
  state.output_terminal = isatty(STDOUT_FILENO) == 1;
  const char* locale = std::setlocale(LC_CTYPE, "");
  if (locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");

  if (state.input_terminal && tcgetattr(STDIN_FILENO, &starting_modes) == 0)
    have_starting_modes = 1;

  install_handler(SIGINT, note_interrupt);
  for (int signal_number : orderly_ending_signals)
    install_handler(signal_number, note_ending_signal);
  // SA_RESETHAND: the raise() in the handler then ends the program. A signal the program was
  // started with ignored stays ignored.
  for (int signal_number : ending_signals) {
    struct sigaction inherited {};
    sigaction(signal_number, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN)
      install_handler(signal_number, write_block_and_end, SA_RESETHAND);
  }
  if (state.input_terminal || state.output_terminal) {
    install_handler(SIGTSTP, suspend_in_good_order);
    install_handler(SIGCONT, note_continued);
  }
}

void set_ending_signal_cleanup(void (*cleanup)()) { ending_cleanup = cleanup; }

bool console_input_is_terminal(const ConsoleStreams& streams) { return streams.input_terminal; }
bool console_output_is_terminal(const ConsoleStreams& streams) { return streams.output_terminal; }
bool console_is_interactive(const ConsoleStreams& streams) {
  return streams.input_terminal && streams.output_terminal;
}

int arrived_ending_signal() { return ending_signal; }

void check_interrupt(std::string_view where) {
  if (ending_signal != 0) throw KeyboardInterrupt{std::string(where), ending_signal};
  if (interrupt_arrived == 0) return;
  interrupt_arrived = 0;
  throw KeyboardInterrupt{std::string(where)};
}

void write_console_bytes(ConsoleStreams& streams, std::string_view bytes) {
  if (bytes.empty()) return;
  const bool held = !streams.output_terminal && bytes.size() < output_block_size;
  if (held && bytes.size() > output_block_size - static_cast<std::size_t>(output_used))
    flush_console_output();
  if (held) {
    std::copy(bytes.begin(), bytes.end(), output_block + output_used);
    output_used = static_cast<sig_atomic_t>(output_used + bytes.size());
  } else {
    flush_console_output();  // a text of a whole block or more follows what the block holds
    if (const int error = send_to_output(bytes.data(), bytes.size())) fail_writing_console(error);
  }
  const char last = bytes.back();
  streams.line_open = last != '\n' && last != '\f';
}

void flush_console_output() {
  if (output_used == 0) return;
  int error = 0;
  {
    EndingSignalsHeld held;
    error = send_to_output(output_block, static_cast<std::size_t>(output_used));
    output_used = 0;  // what could not be written is reported, not tried again
  }
  if (error != 0) fail_writing_console(error);
}

bool write_output_directly(std::string_view bytes) {
  return send_to_output(bytes.data(), bytes.size()) == 0;
}

void note_cursor_hidden(bool hidden) { cursor_hidden = hidden ? 1 : 0; }

bool console_line_open(const ConsoleStreams& streams) { return streams.line_open; }
void note_console_line(ConsoleStreams& streams, bool open) { streams.line_open = open; }

ConsoleStreams::~ConsoleStreams() {
  try {
    flush_console_output();
  } catch (...) {  // streams that end no longer report, nor take a Ctrl-C
  }
}

std::optional<std::string> read_input_line(ConsoleStreams& state, std::string_view where) {
  flush_console_output();
  drop_delivered_input(state);
  std::string line;
  for (;;) {
    const std::size_t end = state.pending_input.find('\n');
    if (end != std::string::npos) {
      const std::size_t room = longest_input_line - line.size();
      line.append(state.pending_input, 0, std::min(end, room));
      state.pending_input.erase(0, end + 1);
      break;
    }
    // Keep what fits of an over-long line and drop the rest as it arrives.
    const std::size_t room = longest_input_line - line.size();
    line.append(state.pending_input, 0, std::min(state.pending_input.size(), room));
    state.pending_input.clear();
    if (wait_for_input(-1, where) != InputWait::ready || !fill_pending_input(state, where)) {
      if (line.empty()) return std::nullopt;
      return line;  // a last line without "\n" still counts
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void give_back_input(ConsoleStreams& state, std::string_view bytes) {
  drop_delivered_input(state);
  state.pending_input.insert(0, bytes);
}

namespace {

InputByte next_input_byte(ConsoleStreams& state, int timeout_ms, std::string_view where,
                          bool until_continued) {
  flush_console_output();
  if (state.read_position == state.pending_input.size()) {
    if (state.input_ended) return {InputByteKind::end};
    if (wait_for_input(timeout_ms, where, until_continued) != InputWait::ready)
      return {InputByteKind::none};
    if (!fill_pending_input(state, where)) return {InputByteKind::end};
  }
  return {InputByteKind::byte, static_cast<unsigned char>(state.pending_input[state.read_position++])};
}

}  // namespace

InputByte read_input_byte(ConsoleStreams& streams, int timeout_ms, std::string_view where) {
  return next_input_byte(streams, timeout_ms, where, false);
}

InputByte read_input_byte_or_continued(ConsoleStreams& streams, std::string_view where) {
  return next_input_byte(streams, -1, where, true);
}

RawKeyMode::RawKeyMode(const ConsoleStreams& streams) {
  if (!streams.input_terminal || tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return;
  termios raw = saved_terminal;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));  // ISIG stays: Ctrl-C interrupts
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  active = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
}

RawKeyMode::~RawKeyMode() {
  if (active) tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
}
