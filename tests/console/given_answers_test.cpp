// Answers given in advance: each is taken once, exactly as the typed reply would be, echo and
// refusal included; the questions it does not answer are asked at the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "base/failure.h"
#include "console/input.h"
#include "tests/support/console_capture.h"
#include "tests/support/scripted_input.h"

namespace {

// Each row gives one answer for the question it asks. The transcript is compared whole, so the
// prompt, the echo and the line end must match what a typed reply shows. The report name row, for
// instance, loses its \x01 both in the echo and in the item.
TEST(GivenAnswers, AreTakenAsTypedRepliesWithTheirEcho) {
  struct Case {
    const char* what;
    QuestionId question;
    const char* given;
    const char* transcript;  // what the console shows, as for the typed reply
    const char* first_item;  // the reply's first item, as text (a number as its whole value)
  };
  const Case cases[] = {
      {"a text", QuestionId::report_file_name, "nights.txt",
       "New name for Output file ? nights.txt\n", "nights.txt"},
      {"blanks are echoed and dropped from the item", QuestionId::case_menu, "  F  ",
       " F for file , or CR for new case?   F  \n", "F"},
      {"three numbers", QuestionId::start_date, "1990, 6 ,14", "? 1990, 6 ,14\n", "1990"},
      {"control characters are dropped as the line editor drops them",
       QuestionId::report_file_name, "ni\x01ghts", "New name for Output file ? nights\n",
       "nights"},
      {"no question mark and no new line where the question has none", QuestionId::chart_wait,
       "ok", "ok", "ok"},
  };
  // An empty keyboard keeps the rows honest: a question that passed over its given answer would
  // run into EndOfInput, as the last test shows, instead of waiting for typing.
  ScriptedInput no_input("");
  for (const Case& c : cases) {
    Console console;
    console.answers = {{c.question, c.given}};
    std::vector<ReplyItem> items;
    // The question is asked inside the capture, so the reply items come out through the captured
    // reference.
    const std::string shown =
        captured_console(console, [&](Console& on) { items = ask(on, c.question); });
    EXPECT_EQ(shown, c.transcript) << c.what;
    ASSERT_FALSE(items.empty()) << c.what;
    // The kind of the question's first item decides which member holds the reply. For start_date
    // the number 1990.0 is cast to int first, since std::to_string on a float would give
    // "1990.000000".
    const std::string first = question(c.question).items.front() == ItemKind::number
                                  ? std::to_string(static_cast<int>(items.front().number))
                                  : items.front().text;
    EXPECT_EQ(first, c.first_item) << c.what;
    // An answer leaves the list once taken, so it cannot serve a later question.
    EXPECT_TRUE(console.answers.empty()) << c.what;
  }
}

// start_date wants three items and "90,6" has two, so the answer is echoed and refused like a
// typed line. It is spent by then, and the repeated question reads the keyboard.
TEST(GivenAnswers, ARefusedAnswerIsAskedAgainAtTheKeyboard) {
  ScriptedInput keyboard("1990,6,14\n");
  Console console;
  console.answers = {{QuestionId::start_date, "90,6"}};
  std::vector<ReplyItem> items;
  const std::string shown =
      captured_console(console, [&](Console& on) { items = ask(on, QuestionId::start_date); });
  EXPECT_EQ(shown, "? 90,6\n\nRedo from start\n? 1990,6,14\n");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].number, 1990);
}

// Answers are matched by question, not by position: the chart_label entry stands first in the list
// but is passed over and kept. The second report_file_name question finds no answer left and takes
// "typed" from the keyboard.
TEST(GivenAnswers, EachAnswersItsOwnQuestionOnce) {
  ScriptedInput keyboard("typed\n");
  Console console;
  console.answers = {{QuestionId::chart_label, "later"}, {QuestionId::report_file_name, "first"}};
  std::string first, second;
  const std::string shown = captured_console(console, [&](Console& on) {
    first = ask_text(on, QuestionId::report_file_name);
    second = ask_text(on, QuestionId::report_file_name);
  });
  EXPECT_EQ(first, "first");
  EXPECT_EQ(second, "typed");
  EXPECT_EQ(shown, "New name for Output file ? first\nNew name for Output file ? typed\n");
  ASSERT_EQ(console.answers.size(), 1u);
  EXPECT_EQ(console.answers.front().id, QuestionId::chart_label);
}

TEST(GivenAnswers, WithoutThemTheKeyboardIsAsked) {
  ScriptedInput keyboard("");
  Console console;
  EXPECT_THROW(captured_console(console, [](Console& on) { ask_text(on, QuestionId::site_name); }),
               EndOfInput);
}

}  // namespace
