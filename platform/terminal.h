#pragma once
// The program's standard streams: whether they are terminals, checked output, reply lines and
// single bytes from standard input, the keyboard interrupt, and the raw key mode.
#include <termios.h>

#include <optional>
#include <string>
#include <string_view>

// Standard input has ended while the program waited for a reply or a key.
struct EndOfInput {};

// The console's standard streams, as the console owns them. (The output block, the signal flags
// and the terminal's modes as the program found them stay with the signal handlers, which can
// reach nothing else.) When they end, what the output block holds is written, a failure no
// longer reported.
struct ConsoleStreams {
  bool input_terminal = false;
  bool output_terminal = false;
  bool line_open = false;     // the last character written was not a line end or a form feed
  std::string pending_input;  // read from standard input; delivered up to read_position
  std::size_t read_position = 0;
  bool input_ended = false;
  ConsoleStreams() = default;
  ~ConsoleStreams();
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;
};

// Notes in the streams which of them are terminals, sets a UTF-8 character type, keeps the
// terminal's modes for the handlers and installs the signal handlers: Ctrl-C, SIGTERM and
// SIGHUP are noted (and end a read or write that waits); SIGQUIT and SIGABRT put the terminal
// back and end the program at once; Ctrl-Z puts the terminal back, stops, and after fg puts the
// program's modes and cursor back in force.
void start_console(ConsoleStreams& streams);
bool console_input_is_terminal(const ConsoleStreams& streams);
bool console_output_is_terminal(const ConsoleStreams& streams);
// Both streams are a terminal: the line editor reads replies and the terminal echoes them.
bool console_is_interactive(const ConsoleStreams& streams);

// The cleanup that the handler of a signal ending the program at once (SIGQUIT, SIGABRT,
// SIGPIPE, SIGUSR1, SIGALRM, SIGXFSZ) runs before the program ends with that signal; it must be
// async-signal-safe.
void set_ending_signal_cleanup(void (*cleanup)());

// Throws KeyboardInterrupt{where} once after Ctrl-C (or SIGINT) has arrived, and every time
// after SIGTERM or SIGHUP has (with its signal number), so that the program ends.
void check_interrupt(std::string_view where);
// SIGTERM or SIGHUP once one has arrived, else 0.
int arrived_ending_signal();

// Writes to standard output, checked; a failure carries the system's message. A terminal gets
// the bytes at once; a pipe or a file gets them in blocks of 64 KiB, when the block is full or
// flush_console_output() is called. Reading standard input flushes first.
void write_console_bytes(ConsoleStreams& streams, std::string_view bytes);
// Writes what the block holds, checked as above ("writing to the console"); the block is
// emptied even when the write fails. Call it before the chart waits and at every exit.
void flush_console_output();
// Writes the bytes to standard output at once, past the block, as console writes wait: false
// when they could not all be written (the terminal has gone, or a signal cut the wait short).
bool write_output_directly(std::string_view bytes);
// The terminal's picture has hidden the cursor (or shown it again): a stop or an abrupt end
// shows it, and the program's continuing hides it again.
void note_cursor_hidden(bool hidden);
// Whether the last character on standard output left a line unfinished.
bool console_line_open(const ConsoleStreams& streams);
// The line editor has shown a prompt (open) or ended its line (closed) on the terminal itself.
void note_console_line(ConsoleStreams& streams, bool open);

// The next line of standard input without its "\n" (and a CR just before it), at most
// longest_input_line bytes of it kept; empty at the end of input.
constexpr std::size_t longest_input_line = 65536;
std::optional<std::string> read_input_line(ConsoleStreams& streams, std::string_view where);

// Bytes of standard input that were read elsewhere (keys typed while the terminal was asked
// what it can show) go back to the front of what is still to be read.
void give_back_input(ConsoleStreams& streams, std::string_view bytes);

enum class InputByteKind { byte, none, end };
struct InputByte {
  InputByteKind kind = InputByteKind::none;
  unsigned char value = 0;
};
// One byte of standard input, waiting at most timeout_ms (negative: as long as it takes).
InputByte read_input_byte(ConsoleStreams& streams, int timeout_ms, std::string_view where);
// One byte of standard input as long as it takes, or none once the program has been continued
// after a stop (Ctrl-Z, then fg) since it last said so, so that the caller can show its line
// again.
InputByte read_input_byte_or_continued(ConsoleStreams& streams, std::string_view where);

// While it lives, a terminal on standard input delivers every key at once and does not echo.
struct RawKeyMode {
  explicit RawKeyMode(const ConsoleStreams& streams);
  ~RawKeyMode();
  RawKeyMode(const RawKeyMode&) = delete;
  RawKeyMode& operator=(const RawKeyMode&) = delete;
  bool active = false;
  termios saved_terminal{};  // the terminal's settings outside the raw key mode
};
