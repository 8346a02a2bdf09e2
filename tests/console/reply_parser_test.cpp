// Taking reply lines apart: accepted items, "Redo from start" and "Overflow".
#include "console/reply_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list of kinds tells take_reply_apart how many items a line must hold and how to read each
// one.
const std::vector<ItemKind> one_text{ItemKind::text};
const std::vector<ItemKind> one_number{ItemKind::number};
const std::vector<ItemKind> three_numbers{ItemKind::number, ItemKind::number, ItemKind::number};

// The text is compared for accepted rows alone; in refused rows it is a filler.
struct TextCase {
  const char* what;
  std::string line;
  bool accepted;
  std::string text;
};

// A comma separates items unless it stands inside quotes, so the bare "Atlanta, GA" makes two
// items where one is wanted. A quote opens quoted text only at the start of an item; in a"b it is
// an ordinary character. After the closing quote blanks may follow, but "F"x is refused.
TEST(ReplyParser, OneTextItem) {
  const TextCase cases[] = {
      {"plain word", "F", true, "F"},
      {"blanks around are dropped", "   F  ", true, "F"},
      {"tabs before and after", "\tF\t", true, "F"},
      {"quoted", "\"F\"", true, "F"},
      {"quoted keeps its blanks and comma", "\" Atlanta, GA \"", true, " Atlanta, GA "},
      {"quote left open runs to the end", "\"Atlanta, GA", true, "Atlanta, GA"},
      {"blanks after the closing quote", "\"F\"   ", true, "F"},
      {"empty reply", "", true, ""},
      {"only blanks", "    ", true, ""},
      {"letter case stays", "egA", true, "egA"},
      {"a number-like text stays text", "5x", true, "5x"},
      {"a quote inside a plain text", "a\"b", true, "a\"b"},
      {"blanks inside stay", "Mount  Wilson", true, "Mount  Wilson"},
      {"comma makes a second item", "Atlanta, GA", false, ""},
      {"lone comma", ",", false, ""},
      {"text after the closing quote", "\"F\"x", false, ""},
  };
  for (const TextCase& c : cases) {
    const ParsedReply parsed = take_reply_apart(c.line, one_text);
    EXPECT_EQ(parsed.verdict == ReplyVerdict::accepted, c.accepted) << c.what;
    if (c.accepted) {
      // The count is asserted, not just expected, because the next line reads items[0].
      ASSERT_EQ(parsed.items.size(), 1u) << c.what;
      EXPECT_EQ(parsed.items[0].text, c.text) << c.what;
    } else {
      // The accepted flag alone would let an overflow pass for a refusal, so the verdict is
      // checked by name. A refused line must not hand back the items read before the trouble.
      EXPECT_EQ(parsed.verdict, ReplyVerdict::refused) << c.what;
      EXPECT_TRUE(parsed.items.empty()) << c.what;
    }
  }
}

// The number is compared for accepted rows alone; the 0 in the others is a filler.
struct NumberCase {
  const char* what;
  std::string line;
  ReplyVerdict verdict;
  float number;
};

// Blanks are dropped even between digits, so "1 2" reads as 12. &H1F is 1 * 16 + 15 = 31, and &O17
// or &17 is 1 * 8 + 7 = 15. "12," is refused because its comma opens a second item. A well-formed
// number beyond the largest single, about 3.4E+38, is an overflow and not a refusal, so the two
// verdicts must stay apart.
TEST(ReplyParser, OneNumberItem) {
  const NumberCase cases[] = {
      {"whole number", "5", ReplyVerdict::accepted, 5.0f},
      {"blank before, negative decimal", " -84.3", ReplyVerdict::accepted, -84.3f},
      {"blanks inside do not count", "1 2", ReplyVerdict::accepted, 12.0f},
      {"blanks around", "  7  ", ReplyVerdict::accepted, 7.0f},
      {"exponent", "5.5E1", ReplyVerdict::accepted, 55.0f},
      {"D exponent, lower case", "2d2", ReplyVerdict::accepted, 200.0f},
      {"hexadecimal", "&H1F", ReplyVerdict::accepted, 31.0f},
      {"octal", "&O17", ReplyVerdict::accepted, 15.0f},
      {"octal with a digit after &", "&17", ReplyVerdict::accepted, 15.0f},
      {"empty reply is 0", "", ReplyVerdict::accepted, 0.0f},
      {"lone point is 0", ".", ReplyVerdict::accepted, 0.0f},
      {"lone minus is 0", "-", ReplyVerdict::accepted, 0.0f},
      {"letters after the number", "5x", ReplyVerdict::refused, 0.0f},
      {"a clock time", "3:15", ReplyVerdict::refused, 0.0f},
      {"letters only", "abc", ReplyVerdict::refused, 0.0f},
      {"a second point", "1.5.3", ReplyVerdict::refused, 0.0f},
      {"a second item", "12,", ReplyVerdict::refused, 0.0f},
      {"& without a base", "&X", ReplyVerdict::refused, 0.0f},
      {"too large for a single", "1E39", ReplyVerdict::overflow, 0.0f},
      {"too large in many digits", std::string(40, '9'), ReplyVerdict::overflow, 0.0f},
  };
  for (const NumberCase& c : cases) {
    const ParsedReply parsed = take_reply_apart(c.line, one_number);
    EXPECT_EQ(parsed.verdict, c.verdict) << c.what;
    if (c.verdict == ReplyVerdict::accepted) {
      ASSERT_EQ(parsed.items.size(), 1u) << c.what;
      EXPECT_FLOAT_EQ(parsed.items[0].number, c.number) << c.what;
    }
  }
}

// Blanks around the commas do not matter, but the count of items must match the kinds asked for.
TEST(ReplyParser, ThreeNumberItems) {
  const ParsedReply spaced = take_reply_apart("90, 6 ,14", three_numbers);
  ASSERT_EQ(spaced.verdict, ReplyVerdict::accepted);
  EXPECT_FLOAT_EQ(spaced.items[0].number, 90.0f);
  EXPECT_FLOAT_EQ(spaced.items[1].number, 6.0f);
  EXPECT_FLOAT_EQ(spaced.items[2].number, 14.0f);

  // Nothing between two commas still counts as an item, and as a number it is 0; the line
  // therefore has its three items.
  const ParsedReply empty_middle = take_reply_apart("1,,3", three_numbers);
  ASSERT_EQ(empty_middle.verdict, ReplyVerdict::accepted);
  EXPECT_FLOAT_EQ(empty_middle.items[1].number, 0.0f);

  // "90,6" and "1,2,3,4" have the wrong count, and the empty line holds one item, not three. "1,2
  // 3" has two, since the blank does not separate them. A semicolon is no separator either, so
  // "1;2;3" is one item.
  for (const char* refused : {"90,6", "", "1,2,3,4", "1,2 3", "1;2;3"})
    EXPECT_EQ(take_reply_apart(refused, three_numbers).verdict, ReplyVerdict::refused) << refused;
  // One number out of range is enough to turn a line with the right count into an overflow.
  EXPECT_EQ(take_reply_apart("1,1E40,3", three_numbers).verdict, ReplyVerdict::overflow);
}

// The comma inside the quotes belongs to the text; the one after the closing quote, with a blank
// on either side, starts the number.
TEST(ReplyParser, TextThenNumber) {
  const ParsedReply parsed = take_reply_apart("\"Atlanta, GA\" , -5", {ItemKind::text, ItemKind::number});
  ASSERT_EQ(parsed.verdict, ReplyVerdict::accepted);
  EXPECT_EQ(parsed.items[0].text, "Atlanta, GA");
  EXPECT_FLOAT_EQ(parsed.items[1].number, -5.0f);
}

}  // namespace
