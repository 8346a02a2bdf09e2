#include "platform/line_editor.h"

#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <optional>

#include "base/failure.h"
#include "platform/system_libraries.h"
#include "platform/terminal.h"

namespace {

constexpr int remembered_replies = 100;

// Home, End, Delete and Ctrl-Left/Right as xterm, VT220-style terminals, rxvt and the Linux
// console send them, bound to the editor's own commands.
constexpr const char* key_bindings[][2] = {
    {"\033[H", "ed-move-to-beg"},       {"\033OH", "ed-move-to-beg"},
    {"\033[1~", "ed-move-to-beg"},      {"\033[7~", "ed-move-to-beg"},
    {"\033[F", "ed-move-to-end"},       {"\033OF", "ed-move-to-end"},
    {"\033[4~", "ed-move-to-end"},      {"\033[8~", "ed-move-to-end"},
    {"\033[3~", "ed-delete-next-char"}, {"\033[1;5D", "ed-prev-word"},
    {"\033[1;5C", "em-next-word"},
};

struct LineEditor {
  EditLine* editor = nullptr;
  History* history = nullptr;
  std::string prompt;
  std::optional<KeyboardInterrupt> interrupt;  // what ended the last line: Ctrl-C or a signal
  bool said_plain = false;  // standard error has been told that libedit cannot be loaded
};

LineEditor& line_editor() {
  static LineEditor state;
  return state;
}

char* current_prompt(EditLine*) { return line_editor().prompt.data(); }

// Reads one character for the editor; -1 when the keyboard interrupt arrives, 0 at the end.
// Exceptions must not pass through the editor's C code, so the interrupt is noted instead.
// After a stop (Ctrl-Z, then fg) the prompt and the line are shown again.
int read_editor_character(EditLine* editor, wchar_t* character) {
  std::mbstate_t state{};
  for (;;) {
    InputByte byte;
    try {
      byte = read_input_byte_or_continued("");
    } catch (const KeyboardInterrupt& interrupt) {
      line_editor().interrupt = interrupt;
      return -1;  // el_gets() gives up; the caller raises the interrupt again
    }
    if (byte.kind == InputByteKind::none) {
      libedit().functions->set_editor.call(editor, EL_REFRESH);
      continue;
    }
    if (byte.kind != InputByteKind::byte) return 0;
    const char c = static_cast<char>(byte.value);
    const std::size_t result = std::mbrtowc(character, &c, 1, &state);
    if (result == static_cast<std::size_t>(-2)) continue;  // more bytes of the character follow
    if (result == static_cast<std::size_t>(-1)) *character = byte.value;
    return 1;
  }
}

void end_line_editor() {
  LineEditor& state = line_editor();
  const LibEdit& edit = *libedit().functions;
  if (state.editor != nullptr) edit.end_editor.call(state.editor);
  if (state.history != nullptr) edit.end_history.call(state.history);
  state = {};
}

EditLine* started_editor(const LibEdit& edit) {
  LineEditor& state = line_editor();
  if (state.editor != nullptr) return state.editor;
  state.editor = edit.start_editor.call("kestavo", stdin, stdout, stderr);
  state.history = edit.start_history.call();
  HistEvent event;
  edit.use_history.call(state.history, &event, H_SETSIZE, remembered_replies);
  edit.set_editor.call(state.editor, EL_EDITOR, "emacs");
  edit.set_editor.call(state.editor, EL_PROMPT, current_prompt);
  edit.set_editor.call(state.editor, EL_HIST, edit.use_history.call, state.history);
  edit.set_editor.call(state.editor, EL_GETCFN, read_editor_character);
  for (const auto& [keys, command] : key_bindings)
    edit.set_editor.call(state.editor, EL_BIND, keys, command, nullptr);
  std::atexit(end_line_editor);
  return state.editor;
}

// Without libedit the prompt is written and the line read as from a script; the terminal
// itself echoes it and lets it be rubbed out. Standard error is told why, once.
std::optional<std::string> read_plain_reply_line(std::string_view prompt, std::string_view where,
                                                 const std::string& why) {
  LineEditor& state = line_editor();
  if (!state.said_plain)
    std::cerr << "kestavo: cannot load the line editor (" << why
              << "); replies are read as plain lines\n";
  state.said_plain = true;
  write_console_bytes(prompt);
  return read_input_line(where);
}

}  // namespace

std::optional<std::string> edit_reply_line(std::string_view prompt, std::string_view where) {
  const LoadedFunctions<LibEdit>& loaded = libedit();
  if (!loaded.functions) return read_plain_reply_line(prompt, where, loaded.error);
  const LibEdit& edit = *loaded.functions;
  EditLine* editor = started_editor(edit);
  LineEditor& state = line_editor();
  state.prompt = prompt;
  state.interrupt.reset();
  int count = 0;
  const char* line = edit.read_line.call(editor, &count);
  if (line == nullptr) {
    if (state.interrupt) {
      KeyboardInterrupt interrupt = *state.interrupt;
      interrupt.where = where;
      throw interrupt;
    }
    return std::nullopt;
  }
  std::string reply(line, static_cast<std::size_t>(count));
  if (!reply.empty() && reply.back() == '\n') reply.pop_back();
  if (!reply.empty()) {
    HistEvent event;
    edit.use_history.call(state.history, &event, H_ENTER, reply.c_str());
  }
  return reply;
}
