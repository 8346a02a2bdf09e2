#include "platform/line_editor.h"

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

// The line editor that the editor's callbacks serve, kept as its client data.
LineEditor& line_editor_of(EditLine* editor) {
  void* data = nullptr;
  libedit().functions->get_editor.call(editor, EL_CLIENTDATA, &data);
  return *static_cast<LineEditor*>(data);
}

char* current_prompt(EditLine* editor) { return line_editor_of(editor).prompt.data(); }

// Reads one character for the editor; -1 when the keyboard interrupt arrives, 0 at the end.
// Exceptions must not pass through the editor's C code, so the interrupt is noted instead.
// After a stop (Ctrl-Z, then fg) the prompt and the line are shown again.
int read_editor_character(EditLine* editor, wchar_t* character) {
  std::mbstate_t state{};
  for (;;) {
    InputByte byte;
    try {
      byte = read_input_byte_or_continued(*line_editor_of(editor).streams, "");
    } catch (const KeyboardInterrupt& interrupt) {
      line_editor_of(editor).interrupt = interrupt;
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

EditLine* started_editor(LineEditor& state, const LibEdit& edit) {
  if (state.editor != nullptr) return state.editor;
  state.editor = edit.start_editor.call("kestavo", stdin, stdout, stderr);
  state.past_replies = edit.start_history.call();
  HistEvent event;
  edit.use_history.call(state.past_replies, &event, H_SETSIZE, remembered_replies);
  edit.set_editor.call(state.editor, EL_CLIENTDATA, static_cast<void*>(&state));
  edit.set_editor.call(state.editor, EL_EDITOR, "emacs");
  edit.set_editor.call(state.editor, EL_PROMPT, current_prompt);
  edit.set_editor.call(state.editor, EL_HIST, edit.use_history.call, state.past_replies);
  edit.set_editor.call(state.editor, EL_GETCFN, read_editor_character);
  for (const auto& [keys, command] : key_bindings)
    edit.set_editor.call(state.editor, EL_BIND, keys, command, nullptr);
  return state.editor;
}

// Without libedit the prompt is written and the line read as from a script; the terminal
// itself echoes it and lets it be rubbed out. Standard error is told why, once.
std::optional<std::string> read_plain_reply_line(LineEditor& state, std::string_view prompt,
                                                 std::string_view where, const std::string& why) {
  if (!state.said_plain)
    std::cerr << "kestavo: cannot load the line editor (" << why
              << "); replies are read as plain lines\n";
  state.said_plain = true;
  write_console_bytes(*state.streams, prompt);
  return read_input_line(*state.streams, where);
}

}  // namespace

LineEditor::~LineEditor() {
  if (editor == nullptr) return;  // never started: libedit may not even be loaded
  const LibEdit& edit = *libedit().functions;
  edit.end_editor.call(editor);
  edit.end_history.call(past_replies);
}

std::optional<std::string> edit_reply_line(LineEditor& state, ConsoleStreams& streams,
                                           std::string_view prompt, std::string_view where) {
  state.streams = &streams;
  const LoadedFunctions<LibEdit>& loaded = libedit();
  if (!loaded.functions) return read_plain_reply_line(state, prompt, where, loaded.error);
  const LibEdit& edit = *loaded.functions;
  EditLine* editor = started_editor(state, edit);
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
    edit.use_history.call(state.past_replies, &event, H_ENTER, reply.c_str());
  }
  return reply;
}
