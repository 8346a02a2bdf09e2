#pragma once
// Taking a reply line apart into the items a question asks for.
#include <string_view>
#include <vector>

#include "console/input.h"

enum class ReplyVerdict {
  accepted,
  refused,   // "Redo from start"
  overflow,  // a number too large: "Overflow", then "Redo from start"
};

struct ParsedReply {
  ReplyVerdict verdict = ReplyVerdict::refused;
  std::vector<ReplyItem> items;  // one per kind asked for when accepted, empty otherwise
};

// Items left to right: blanks (spaces, tabs) skipped before and after each, a quoted text to the
// next quote, any other text to the next comma less its trailing blanks, a number as
// number_from_text() reads it (empty: 0); a comma between items, the line's end after the last.
ParsedReply take_reply_apart(std::string_view line, const std::vector<ItemKind>& kinds);
