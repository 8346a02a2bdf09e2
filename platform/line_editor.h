#pragma once
// The terminal's reply line editor (libedit): cursor keys, Home/End, history of earlier replies.
// libedit is loaded when the first reply is edited; where it cannot be, replies are plain lines.
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "platform/terminal.h"

struct editline;  // libedit's EditLine
struct history;   // libedit's History

// The line editor the console owns, started at the first reply it edits; it ends (the terminal
// put back as the editor found it) when the console does.
struct LineEditor {
  editline* editor = nullptr;
  history* past_replies = nullptr;  // the replies entered, for the cursor keys
  std::string prompt;
  ConsoleStreams* streams = nullptr;  // the streams of the line being edited
  std::optional<KeyboardInterrupt> interrupt;  // what ended the last line: Ctrl-C or a signal
  bool said_plain = false;  // standard error has been told that libedit cannot be loaded
  LineEditor() = default;
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;
};

// Shows the prompt and edits one reply line on the terminal, which echoes it; the line is
// ended on the screen by Enter. Empty at the end of input (Ctrl-D on an empty line). Without
// libedit the line is read as the terminal's own line editing delivers it.
std::optional<std::string> edit_reply_line(LineEditor& line_editor, ConsoleStreams& streams,
                                           std::string_view prompt, std::string_view where);
