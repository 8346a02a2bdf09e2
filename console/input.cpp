#include "console/input.h"

#include <algorithm>
#include <string>

#include "base/failure.h"
#include "base/utf8.h"
#include "platform/line_editor.h"
#include "console/reply_parser.h"
#include "console/screen.h"
#include "platform/terminal.h"
#include "console/display.h"

namespace {

constexpr std::size_t longest_reply = 255;  // characters of a reply line that are kept
constexpr std::string_view question_mark = "? ";
constexpr int display_poll_ms = 20;    // how long the graphics wait listens to the window at a time
constexpr int key_sequence_ms = 30;    // the rest of one key's bytes arrive within this time

constexpr unsigned char first_printable = 0x20;  // the bytes below it are control characters
constexpr unsigned char escape_key = 0x1B;
constexpr unsigned char delete_key = 0x7F;
constexpr unsigned char backspace_key = 0x08;
constexpr unsigned char end_of_input_key = 0x04;  // Ctrl-D on a terminal in the raw key mode

bool is_control(unsigned char byte) {
  return (byte < first_printable && byte != '\t') || byte == delete_key;
}

// What the line editor would have taken of a line: no control characters, 255 characters.
std::string kept_reply(std::string_view line) {
  std::string kept;
  for (char c : line)
    if (!is_control(static_cast<unsigned char>(c))) kept += c;
  return std::string(first_characters(kept, longest_reply));
}

std::string where_asking(std::string_view prompt) {
  if (prompt.empty()) return "waiting for Enter";
  return "asking \"" + std::string(prompt) + "\"";
}

// The number of bytes a UTF-8 character has after its lead byte.
int continuation_bytes(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return 0;
}

enum class WaitKeyKind { none, character, backspace, enter };
struct WaitKey {
  WaitKeyKind kind = WaitKeyKind::none;
  std::string text;  // the UTF-8 character typed
};

// The rest of an escape sequence (a cursor key, a function key) is passed over.
void pass_over_key_sequence(ConsoleStreams& streams, std::string_view where) {
  InputByte byte = read_input_byte(streams, key_sequence_ms, where);
  if (byte.kind != InputByteKind::byte || (byte.value != '[' && byte.value != 'O')) return;
  do {
    byte = read_input_byte(streams, key_sequence_ms, where);
  } while (byte.kind == InputByteKind::byte && (byte.value < 0x40 || byte.value > 0x7E));
}

// A key from standard input: a terminal in the raw key mode, or the next bytes of a script.
WaitKey key_from_input(ConsoleStreams& streams, unsigned char byte, bool from_terminal,
                       std::string_view where) {
  if (byte == '\n' || (from_terminal && byte == '\r')) return {WaitKeyKind::enter, ""};
  if (from_terminal && (byte == delete_key || byte == backspace_key)) return {WaitKeyKind::backspace, ""};
  if (from_terminal && byte == end_of_input_key) throw EndOfInput{};
  if (from_terminal && byte == escape_key) {
    pass_over_key_sequence(streams, where);
    return {};
  }
  if (is_control(byte)) return {};
  std::string character(1, static_cast<char>(byte));
  for (int i = continuation_bytes(byte); i > 0; --i) {
    const InputByte next = read_input_byte(streams, key_sequence_ms, where);
    if (next.kind != InputByteKind::byte) break;
    character += static_cast<char>(next.value);
  }
  return {WaitKeyKind::character, character};
}

WaitKey key_from_display(const DisplayKey& key, std::string_view where) {
  switch (key.kind) {
    case DisplayKeyKind::character:
      return {WaitKeyKind::character, key.character};
    case DisplayKeyKind::backspace:
      return {WaitKeyKind::backspace, ""};
    case DisplayKeyKind::enter:
    case DisplayKeyKind::closed:
      return {WaitKeyKind::enter, ""};
    case DisplayKeyKind::interrupt:
      throw KeyboardInterrupt{std::string(where)};
    case DisplayKeyKind::none:
      break;
  }
  return {};
}

// The next key of the graphics wait, from standard input or from the window. At the end of
// standard input a reply under way ends as with Enter; with none the program ends.
WaitKey next_wait_key(Console& console, bool reply_under_way, std::string_view where) {
  const bool from_terminal = console_input_is_terminal(console.streams);
  for (;;) {
    const InputByte byte = read_input_byte(console.streams, 0, where);
    if (byte.kind == InputByteKind::end) {
      if (reply_under_way) return {WaitKeyKind::enter, ""};
      throw EndOfInput{};
    }
    WaitKey key = byte.kind == InputByteKind::byte
                      ? key_from_input(console.streams, byte.value, from_terminal, where)
                      : key_from_display(poll_display_key(console.display, display_poll_ms), where);
    if (key.kind != WaitKeyKind::none) return key;
  }
}

// The reply typed while the graphics screen is shown: echoed into the character cells.
std::string read_reply_on_graphics_screen(Console& console, std::string_view shown_prompt,
                                          std::string_view where) {
  put_screen_text(console, shown_prompt);
  flush_console_output();  // the console text before the chart is out before the chart waits
  show_screen_for_wait(console.display, console.screen);
  RawKeyMode raw_keys(console.streams);
  std::string reply;
  std::size_t characters = 0;  // in the reply
  for (;;) {
    const WaitKey key = next_wait_key(console, !reply.empty(), where);
    if (key.kind == WaitKeyKind::enter) return reply;
    if (key.kind == WaitKeyKind::character && characters < longest_reply) {
      reply += key.text;
      characters += character_count(key.text);
      put_screen_text(console, key.text);
    } else if (key.kind == WaitKeyKind::backspace && characters > 0) {
      reply.erase(first_characters(reply, --characters).size());
      rub_out_screen_character(console);
    }
    show_screen(console.display, console.screen);
  }
}

// One reply line, read by the line editor of a terminal or from a script; a script's reply is
// echoed after the prompt as the screen would show it.
std::string read_reply_on_text_screen(Console& console, std::string_view shown_prompt,
                                      const AskOptions& options, std::string_view where) {
  if (console_is_interactive(console.streams)) {
    note_console_line(console.streams, true);
    const std::optional<std::string> line = edit_reply_line(console.line_editor, console.streams, shown_prompt, where);
    if (!line) throw EndOfInput{};
    note_console_line(console.streams, false);
    const std::string reply = kept_reply(*line);
    note_terminal_echo(console, std::string(shown_prompt) + *line, !options.no_new_line);
    return reply;
  }
  put_screen_text(console, shown_prompt);
  const std::optional<std::string> line = read_input_line(console.streams, where);
  if (!line) throw EndOfInput{};
  const std::string reply = kept_reply(*line);
  put_screen_text(console, reply);
  if (!options.no_new_line) end_screen_line(console);
  return reply;
}

// The console's answer to the question, taken out of it; none when it holds none.
std::optional<std::string> take_given_answer(Console& console, QuestionId id) {
  const auto given = std::find_if(console.answers.begin(), console.answers.end(),
                                  [id](const GivenAnswer& answer) { return answer.id == id; });
  if (given == console.answers.end()) return std::nullopt;
  std::string reply = kept_reply(given->reply);
  console.answers.erase(given);
  return reply;
}

// A given answer on the screen as a typed reply's echo: after the prompt, then the line's end.
void echo_given_reply(Console& console, std::string_view shown_prompt, std::string_view reply,
                      const AskOptions& options) {
  put_screen_text(console, shown_prompt);
  put_screen_text(console, reply);
  if (console.screen.mode != ScreenMode::text) show_screen(console.display, console.screen);
  if (!options.no_new_line) end_screen_line(console);
}

}  // namespace

std::vector<ReplyItem> ask(Console& console, QuestionId id) {
  const Question& asked = question(id);
  const AskOptions& options = asked.options;
  const std::string where = where_asking(asked.prompt);
  const std::string shown_prompt =
      std::string(asked.prompt) + std::string(options.no_question_mark ? "" : question_mark);
  const std::vector<ItemKind> kinds(asked.items.begin(), asked.items.end());
  for (;;) {
    check_interrupt(where);
    std::string reply;
    if (std::optional<std::string> given = take_given_answer(console, id)) {
      reply = std::move(*given);
      echo_given_reply(console, shown_prompt, reply, options);
    } else if (console.screen.mode == ScreenMode::text) {
      reply = read_reply_on_text_screen(console, shown_prompt, options, where);
    } else {
      reply = read_reply_on_graphics_screen(console, shown_prompt, where);
      if (!options.no_new_line) end_screen_line(console);
    }
    ParsedReply parsed = take_reply_apart(reply, kinds);
    if (parsed.verdict == ReplyVerdict::accepted) return parsed.items;
    end_screen_line(console);
    if (parsed.verdict == ReplyVerdict::overflow) {
      put_screen_text(console, "Overflow");
      end_screen_line(console);
    }
    put_screen_text(console, "Redo from start");
    end_screen_line(console);
  }
}

std::string ask_text(Console& console, QuestionId id) { return ask(console, id).front().text; }

float ask_number(Console& console, QuestionId id) { return ask(console, id).front().number; }

void wait_for_key(Console& console) {
  ConsoleStreams& streams = console.streams;
  const std::string_view where = "waiting for a key";
  RawKeyMode raw_keys(streams);
  const InputByte key = read_input_byte(streams, -1, where);
  if (key.kind == InputByteKind::end) throw EndOfInput{};
  if (raw_keys.active) {  // the other bytes of the same key press
    while (read_input_byte(streams, key_sequence_ms, where).kind == InputByteKind::byte) {
    }
  }
}
