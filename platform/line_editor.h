#pragma once
// The terminal's reply line editor (libedit): cursor keys, Home/End, history of earlier replies.
// libedit is loaded when the first reply is edited; where it cannot be, replies are plain lines.
#include <optional>
#include <string>
#include <string_view>

// Shows the prompt and edits one reply line on the terminal, which echoes it; the line is
// ended on the screen by Enter. Empty at the end of input (Ctrl-D on an empty line). Without
// libedit the line is read as the terminal's own line editing delivers it.
std::optional<std::string> edit_reply_line(std::string_view prompt, std::string_view where);
