#pragma once
// The console line input: a question's prompt, one reply line, taken apart into text and
// number items.
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/questions.h"

struct ReplyItem {
  std::string text;   // for a text item
  float number = 0;   // for a number item
};

// Asks the question until a reply is accepted ("Redo from start" otherwise); one item per kind
// of its table row. An answer the console holds for it is taken first, once, exactly as a typed
// reply: written after the prompt as a script's reply is echoed, kept to 255 characters without
// control characters, and refused as a typed one is (the question is then asked at the keyboard).
std::vector<ReplyItem> ask(Console& console, QuestionId id);
std::string ask_text(Console& console, QuestionId id);  // a question of one text item
float ask_number(Console& console, QuestionId id);      // a question of one number item

// Waits for one key press ("Hit any key to return to system").
void wait_for_key(Console& console);
