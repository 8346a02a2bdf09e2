// The site file on the new-case path: read from SITE.cfg, or asked for and stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/spine_transcript.h"
#include "tests/support/run_program.h"

namespace {

const std::string atlanta_file = "Atlanta\r\n33.7\r\n-84.4\r\n-5\r\n";

// The start of an executable: four lines that hold control characters.
std::string binary_file() {
  const char bytes[] = "\x7f" "ELF\x02\x01\x01\0\0\0\r\n\0\0\r\n\x01\x02\r\n\x03\r\n";
  return std::string(bytes, sizeof bytes - 1);
}

// The start-up answers of a new case.
const std::string new_case = "e\n\n";
std::string new_case_transcript() {
  return banner() + asked(display_question, "e") + asked(case_question, "");
}

// The four site questions with their replies.
std::string site_dialogue(const std::vector<std::string>& replies) {
  std::string shown;
  for (std::size_t i = 0; i < replies.size(); ++i) shown += asked(site_questions[i], replies[i]);
  return shown;
}

std::string script(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Whether the output, after the new case's start, asks the site questions.
bool asks_site(const ProgramRun& run) {
  const std::string start = new_case_transcript() + site_questions[0];
  return run.output.substr(0, start.size()) == start;
}

TEST(SpineSite, NoSiteFileAsksTheFourQuestionsAndStoresThem) {
  const auto folder = fresh_test_folder();
  const std::vector<std::string> replies = {"Atlanta", "33.7", "-84.4", "-5"};
  const ProgramRun run = run_program({}, new_case + script(replies), folder);
  const std::string expected = new_case_transcript() + site_dialogue(replies) + "\n";
  EXPECT_EQ(run.output.substr(0, expected.size()), expected);
  EXPECT_EQ(read_file_bytes(folder / "site.cfg"), atlanta_file);
  EXPECT_EQ(run.status, 0);
}

TEST(SpineSite, EndOfInputAtEachSiteQuestion) {
  const std::vector<std::string> replies = {"Atlanta", "33.7", "-84.4"};
  for (std::size_t answered = 0; answered <= replies.size(); ++answered) {
    const auto folder = fresh_test_folder();
    const std::vector<std::string> given(replies.begin(), replies.begin() + answered);
    const ProgramRun run = run_program({}, new_case + script(given), folder);
    EXPECT_EQ(run.output,
              new_case_transcript() + site_dialogue(given) + left_open(site_questions[answered]))
        << answered;
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "site.cfg")) << answered;
  }
}

TEST(SpineSite, SiteFileIsReadWithoutQuestions) {
  for (const char* name : {"SITE.cfg", "site.cfg", "Site.CFG"}) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / name, atlanta_file);
    const ProgramRun run = run_program({}, new_case, folder);
    EXPECT_EQ(run.output.substr(0, new_case_transcript().size() + 1), new_case_transcript() + "\n")
        << name;
    EXPECT_EQ(run.output.find(site_questions[0]), std::string::npos) << name;
    EXPECT_EQ(read_file_bytes(folder / name), atlanta_file) << name;
  }
}

TEST(SpineSite, HandEditedFilesThatStillHoldFourFieldsAreRead) {
  const std::string files[] = {
      "Atlanta, 33.7\r\n-84.4\r\n-5\r\n",                    // a comma shifts the fields
      "  Atlanta  \r\n 33.7\r\n-84.4   \r\n-5\r\n",           // blanks around the texts
      atlanta_file + "an extra line\r\nand another\r\n",    // lines after the fourth
      "\r\n33.7\r\n-84.4\r\n-5\r\n",                       // an empty name
      "\"Atlanta, GA\"\r\n33.7\r\n-84.4\r\n-5",             // quoted, last line without CR LF
      "Atlanta\n33.7\n-84.4\n-5\n",                         // saved by a Linux editor: LF only
  };
  for (const std::string& bytes : files) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / "SITE.cfg", bytes);
    const ProgramRun run = run_program({}, new_case, folder);
    EXPECT_FALSE(asks_site(run)) << bytes;
    EXPECT_EQ(read_file_bytes(folder / "SITE.cfg"), bytes) << "left as it was: " << bytes;
  }
}

TEST(SpineSite, UnreadableSiteFilesLeadToTheQuestions) {
  const std::string files[] = {
      "Atlanta\r\n33.7\r\n-84.4\r\n",                      // three lines
      "",                                                   // empty
      "Atlanta\r\n\x1a" "33.7\r\n-84.4\r\n-5\r\n",          // Ctrl-Z ends the file early
      binary_file(),
      std::string(1 << 20, 'x'),                            // one huge line
      "Atlanta, GA\r\n33.7\r\n-84.4\r\n-5\r\n",             // shifted: a zone of -84.4 hours
      "Far\r\n1E+39\r\n0\r\n0\r\n",                          // beyond single precision
      "Pole\r\n90.5\r\n0\r\n0\r\n",                          // latitudes up to 90
      "Date line\r\n0\r\n-180.1\r\n0\r\n",                   // longitudes up to 180
      "Kiribati\r\n0\r\n0\r\n14.5\r\n",                      // zones up to 14 hours
  };
  for (const std::string& bytes : files) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / "SITE.cfg", bytes);
    const std::vector<std::string> replies = {"Kitt Peak", "31.96", "-111.6", "-7"};
    const ProgramRun run = run_program({}, new_case + script(replies), folder);
    const std::string expected = new_case_transcript() + site_dialogue(replies) + "\n";
    EXPECT_EQ(run.output.substr(0, expected.size()), expected) << bytes.size();
    EXPECT_EQ(read_file_bytes(folder / "SITE.cfg"), "Kitt Peak\r\n31.96\r\n-111.6\r\n-7\r\n")
        << bytes.size();
    EXPECT_FALSE(std::filesystem::exists(folder / "site.cfg")) << "one file, whatever its case";
  }
}

TEST(SpineSite, SiteAnswersAreTakenApartLikeEveryReply) {
  const auto folder = fresh_test_folder();
  const ProgramRun run = run_program(
      {}, new_case + script({"Atlanta, GA", "\"Atlanta, GA\"", "", "  -84.4  ", "\"-5\""}), folder);
  const std::string expected = new_case_transcript() + asked(site_questions[0], "Atlanta, GA") +
                               redo_from_start + asked(site_questions[0], "\"Atlanta, GA\"") +
                               asked(site_questions[1], "") + asked(site_questions[2], "  -84.4  ") +
                               asked(site_questions[3], "\"-5\"") + "\n";
  EXPECT_EQ(run.output.substr(0, expected.size()), expected);
  // The name keeps its comma between quotes, so that it reads back as one field.
  EXPECT_EQ(read_file_bytes(folder / "site.cfg"), "\"Atlanta, GA\"\r\n\r\n-84.4\r\n-5\r\n");
}

TEST(SpineSite, SiteNumbersOutOfRangeAreAskedAgain) {
  const auto folder = fresh_test_folder();
  const ProgramRun run = run_program(
      {}, new_case + script({"Edge", "91", "1E39", "-90", "180.5", "-180", "-15", "14"}), folder);
  const std::string latitude_range = "Latitude must be from -90 to 90 degrees\n";
  const std::string expected =
      new_case_transcript() + asked(site_questions[0], "Edge") + asked(site_questions[1], "91") +
      latitude_range + asked(site_questions[1], "1E39") + redo_from_start +  // no coordinate
      asked(site_questions[1], "-90") + asked(site_questions[2], "180.5") +
      "Longitude must be from -180 to 180 degrees\n" + asked(site_questions[2], "-180") +
      asked(site_questions[3], "-15") + "Time zone must be from -14 to 14 hours\n" +
      asked(site_questions[3], "14") + "\n";
  EXPECT_EQ(run.output.substr(0, expected.size()), expected);
  // The answers in range are stored as they were typed.
  EXPECT_EQ(read_file_bytes(folder / "site.cfg"), "Edge\r\n-90\r\n-180\r\n14\r\n");
}

TEST(SpineSite, StoredSiteIsReadByTheNextCase) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", "\"Atlanta, GA\"\r\n\r\n-84.4\r\n-5\r\n");
  const ProgramRun run = run_program({}, new_case, folder);
  EXPECT_FALSE(asks_site(run));
}

}  // namespace
