// Reply lines taken apart into the items a question asks for. The first byte chooses the kinds
// asked for (one to four, text or number); the rest is the reply line, of which the console
// keeps the first 255 characters.
#include <cmath>
#include <vector>

#include "console/reply_parser.h"
#include "console/screen.h"
#include "base/utf8.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t longest_reply = 255;  // characters the console keeps of a reply line
constexpr int most_kinds = 4;

// Bits 0-1: the number of items less one; bits 2-5: number (1) or text (0), item by item.
std::vector<ItemKind> kinds_asked(std::uint8_t choice) {
  std::vector<ItemKind> kinds;
  const int count = 1 + (choice & 0x3);
  for (int i = 0; i < count && i < most_kinds; ++i)
    kinds.push_back((choice >> (2 + i)) & 1 ? ItemKind::number : ItemKind::text);
  return kinds;
}

// The line less the spaces and tabs at its start and its end.
std::string_view without_edge_blanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes input{{reinterpret_cast<const char*>(data), size}};
  const std::vector<ItemKind> kinds = kinds_asked(input.byte());
  const std::string_view line = first_characters(input.rest(), longest_reply);
  const ParsedReply reply = take_reply_apart(line, kinds);

  // A line with neither quote nor comma is one text item as typed, less its edge blanks.
  if (kinds.size() == 1 && kinds[0] == ItemKind::text &&
      line.find_first_of("\",") == std::string_view::npos) {
    FUZZ_CHECK(reply.verdict == ReplyVerdict::accepted);
    FUZZ_CHECK(reply.items.size() == 1 && reply.items[0].text == without_edge_blanks(line));
  }

  const bool asks_number =
      std::find(kinds.begin(), kinds.end(), ItemKind::number) != kinds.end();
  if (reply.verdict != ReplyVerdict::accepted) {
    FUZZ_CHECK(reply.items.empty());
    FUZZ_CHECK(reply.verdict != ReplyVerdict::overflow || asks_number);
    return 0;
  }
  FUZZ_CHECK(reply.items.size() == kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const ReplyItem& item = reply.items[i];
    if (kinds[i] == ItemKind::number) {
      FUZZ_CHECK(std::isfinite(item.number));
      FUZZ_CHECK(item.text.empty());
    } else {
      FUZZ_CHECK(character_count(item.text) <= longest_reply);
      FUZZ_CHECK(item.text.size() <= line.size());
      FUZZ_CHECK(item.number == 0);
    }
  }
  return 0;
}
