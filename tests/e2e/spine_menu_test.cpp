// The banner, the display-kind question and the case menu, driven through a pipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/spine_transcript.h"
#include "tests/support/run_program.h"

namespace {

// Scripted replies are piped into the program, and its console output is compared with a
// transcript put together from banner, asked, redo_from_start and left_open. The input stops right
// after the replies under test, so the question left open at the end shows which way the program
// went. A fresh folder for each run keeps a stored site file from changing the dialogue of the
// next. Running out of input is a normal end with status 0, here even before the first reply.
TEST(SpineMenu, EndOfInputAtTheFirstQuestion) {
  const ProgramRun run = run_program({}, "", fresh_test_folder());
  EXPECT_EQ(run.output, banner() + left_open(display_question));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
}

TEST(SpineMenu, EveryDisplayAnswerIsAcceptedAndTheCaseMenuFollows) {
  for (const std::string answer : {"e", "egA", "E", "c", "x", "", "  e  ", "\"E\""}) {
    const ProgramRun run = run_program({}, answer + "\n", fresh_test_folder());
    const std::string shown_answer = answer;  // echoed as typed
    // The whole output is compared, so an "x" or an empty reply that led to a second display
    // question would fail here.
    EXPECT_EQ(run.output, banner() + asked(display_question, shown_answer) + left_open(case_question))
        << answer;
    EXPECT_EQ(run.status, 0) << answer;
  }
}

TEST(SpineMenu, FileAnswersLeaveTheNewCaseAlone) {
  // "F" in any of these spellings goes to the chart of a file: no site question, no site file.
  for (const std::string answer : {"F", "f", "  F  ", "\tF", "\"F\""}) {
    const auto folder = fresh_test_folder();
    const ProgramRun run = run_program({}, "c\n" + answer + "\n", folder);
    const std::string start = banner() + asked(display_question, "c") + asked(case_question, answer);
    // Only the start is compared, since the chart's own dialogue follows it. substr stops at the
    // end of a shorter output, so a run cut short fails the comparison instead of throwing.
    EXPECT_EQ(run.output.substr(0, start.size()), start) << answer;
    EXPECT_EQ(run.output.find(site_questions[0]), std::string::npos) << answer;
    EXPECT_FALSE(std::filesystem::exists(folder / "site.cfg")) << answer;
    EXPECT_EQ(run.status, 0) << answer;
  }
}

TEST(SpineMenu, OtherAnswersAreANewCase) {
  // Only a lone F, after blanks and quotes are taken off, means a file; a reply that merely begins
  // with F, such as "Ff" or "F F", does not.
  for (const std::string answer : {"", "file", "Ff", "x", "FF", "F F"}) {
    const ProgramRun run = run_program({}, "e\n" + answer + "\n", fresh_test_folder());
    // The folder holds no site file, so a new case shows itself by its first site question.
    EXPECT_EQ(run.output, banner() + asked(display_question, "e") + asked(case_question, answer) +
                              left_open(site_questions[0]))
        << answer;
    EXPECT_EQ(run.status, 0) << answer;
  }
}

TEST(SpineMenu, ReplyWithACommaIsAskedAgain) {
  const ProgramRun run = run_program({}, "C, E\n\"C, E\"\nF, x\nfile\n", fresh_test_folder());
  // A bare comma splits the reply into two fields where the question takes one, so the same
  // question comes back; between quotes the comma is part of the text. "F, x" is refused as a
  // whole, not taken as F.
  EXPECT_EQ(run.output, banner() + asked(display_question, "C, E") + redo_from_start +
                            asked(display_question, "\"C, E\"") + asked(case_question, "F, x") +
                            redo_from_start + asked(case_question, "file") +
                            left_open(site_questions[0]));
  EXPECT_EQ(run.status, 0);
}

TEST(SpineMenu, QuotedReplyWithTextAfterItIsAskedAgain) {
  const ProgramRun run = run_program({}, "\"E\"GA\n", fresh_test_folder());
  EXPECT_EQ(run.output, banner() + asked(display_question, "\"E\"GA") + redo_from_start +
                            left_open(display_question));
}

TEST(SpineMenu, LongReplyKeepsItsFirst255Characters) {
  const std::string reply(10000, 'e');
  const ProgramRun run = run_program({}, reply + "\nfile\n", fresh_test_folder());
  // The prompt's 23 characters, "? " and 255 letters make 280, shown as three full rows of 80 and
  // one of 40. The other 9745 letters are dropped, not kept as the next reply: "file" answers the
  // case question.
  EXPECT_EQ(run.output, banner() + on_screen(display_question + "? " + std::string(255, 'e')) +
                            asked(case_question, "file") + left_open(site_questions[0]));
}

TEST(SpineMenu, LastLineWithoutALineEndIsAReply) {
  const ProgramRun run = run_program({}, "e\nfile", fresh_test_folder());
  EXPECT_EQ(run.output, banner() + asked(display_question, "e") + asked(case_question, "file") +
                            left_open(site_questions[0]));
  EXPECT_EQ(run.status, 0);
}

TEST(SpineMenu, ScriptWithCrLfLinesAndControlCharacters) {
  // A CR before the line end is the Enter key; other control characters are not typed text.
  const ProgramRun run = run_program({}, "e\r\nfi\x07le\r\n", fresh_test_folder());
  EXPECT_EQ(run.output, banner() + asked(display_question, "e") + asked(case_question, "file") +
                            left_open(site_questions[0]));
}

TEST(SpineMenu, UtfEightReplyIsEchoedAsTyped) {
  const ProgramRun run = run_program({}, "é\nNeuchâtel\n", fresh_test_folder());
  EXPECT_EQ(run.output, banner() + asked(display_question, "é") + asked(case_question, "Neuchâtel") +
                            left_open(site_questions[0]));
}

TEST(SpineMenu, NumberRepliesAreRefusedOrOverflow) {
  // The chart's question for the number of nights is the first that asks for a number.
  const std::string nights = "Number of days (leave blank for all) ";
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "NIGHTS", std::string(88, ' ') + "\r\n");
  const ProgramRun run = run_program({}, "c\nF\nNIGHTS\n5x\n1E39\n&H\n", folder);
  // "5x" is no number. 1E39 is one, but lies beyond single precision (about 3.4E38), so "Overflow"
  // comes before the redo message. "&H" is accepted without digits, as the move to the label
  // question shows.
  const std::string dialogue = asked("Filename to Graph = ", "NIGHTS") + asked(nights, "5x") +
                               redo_from_start + asked(nights, "1E39") + "\nOverflow" +
                               redo_from_start + asked(nights, "&H") + left_open("Enter Graph Label ");
  EXPECT_TRUE(run.output.ends_with(dialogue)) << run.output;
  EXPECT_EQ(run.status, 0);
}

}  // namespace
