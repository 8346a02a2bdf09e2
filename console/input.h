#pragma once
// The console line input: a prompt, one reply line, taken apart into text and number items.
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

enum class ItemKind { text, number };

struct AskOptions {
  bool no_question_mark = false;  // no "? " after the prompt
  bool no_new_line = false;       // the cursor stays on the reply's line after Enter
};

struct ReplyItem {
  std::string text;   // for a text item
  float number = 0;   // for a number item
};

// Asks until a reply is accepted ("Redo from start" otherwise); one item per kind asked for.
std::vector<ReplyItem> ask(Console& console, std::string_view prompt, const std::vector<ItemKind>& kinds,
                           AskOptions options = {});
std::string ask_text(Console& console, std::string_view prompt);  // one text item
float ask_number(Console& console, std::string_view prompt);      // one number item

// Waits for one key press ("Hit any key to return to system").
void wait_for_key();
