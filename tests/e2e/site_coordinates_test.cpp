// The dialogue's site questions take coordinates as people write them: a hemisphere letter or
// degrees and minutes are read rightly and kept as decimal degrees; a text that is no
// coordinate is asked again after "Redo from start", one beyond the range after its range line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/spine_transcript.h"
#include "tests/support/run_program.h"

namespace {

// Each test feeds the program a whole dialogue on standard input, in a fresh folder, and compares
// what it prints and the site file with literal text. This opening answers the display question
// with "e" and the case question with an empty line, and its transcript below has to change with
// it. Without a site file the four site questions follow; with a usable one the run goes straight
// on to the report.
const std::string new_case = "e\n\n";

std::string new_case_transcript() {
  return banner() + asked(display_question, "e") + asked(case_question, "");
}

// Ends each reply with a newline, so an empty reply becomes a bare Enter and an empty list adds no
// input.
std::string lines(const std::vector<std::string>& replies) {
  std::string text;
  for (const std::string& reply : replies) text += reply + "\n";
  return text;
}

TEST(SiteCoordinates, AnswersAsPeopleWriteThemAreKeptAsDecimalDegrees) {
  struct Case {
    const char* what;
    std::vector<std::string> latitude_replies;   // each reply to the latitude question
    std::vector<std::string> longitude_replies;
    std::string shown;       // the two questions' transcript
    std::string file_lines;  // the latitude and longitude lines of site.cfg
  };
  // The site questions come in the order name, latitude, longitude, time zone, at indexes 0 to 3.
  const std::string& lat = site_questions[1];
  const std::string& lon = site_questions[2];
  // Minutes and seconds count as 1/60 and 1/3600 of a degree, and W makes the value negative: 104
  // 59 24 W is -(104 + 59/60 + 24/3600) = -104.99. A plain decimal keeps its text, so "-84.390"
  // does not lose its last zero.
  const Case cases[] = {
      {"hemisphere letters", {"N51.5"}, {"0.12W"},
       asked(lat, "N51.5") + asked(lon, "0.12W"), "51.5\r\n-0.12\r\n"},
      {"Denver, west by its letter", {"39.74N"}, {"104.99W"},
       asked(lat, "39.74N") + asked(lon, "104.99W"), "39.74\r\n-104.99\r\n"},
      {"degrees and minutes", {"51°30'N"}, {"104 59 24 W"},
       asked(lat, "51°30'N") + asked(lon, "104 59 24 W"), "51.5\r\n-104.99\r\n"},
      {"plain decimals stay as typed", {"33.75"}, {"-84.390"},
       asked(lat, "33.75") + asked(lon, "-84.390"), "33.75\r\n-84.390\r\n"},
      {"no coordinate: Redo from start", {"fifty", "51.5"}, {"east", "-0.12"},
       asked(lat, "fifty") + redo_from_start + asked(lat, "51.5") + asked(lon, "east") +
           redo_from_start + asked(lon, "-0.12"),
       "51.5\r\n-0.12\r\n"},
      {"beyond the range: its line", {"95N", "51.5"}, {"-0.12"},
       asked(lat, "95N") + "Latitude must be from -90 to 90 degrees\n" + asked(lat, "51.5") +
           asked(lon, "-0.12"),
       "51.5\r\n-0.12\r\n"},
  };
  for (const Case& c : cases) {
    // A folder for each case keeps the site.cfg written by one from answering the questions of the
    // next.
    const auto folder = fresh_test_folder();
    const ProgramRun run = run_program(
        {"--display=none"},
        new_case + lines({"Here"}) + lines(c.latitude_replies) + lines(c.longitude_replies) +
            lines({"0"}),
        folder);
    const std::string expected =
        new_case_transcript() + asked(site_questions[0], "Here") + c.shown + asked(site_questions[3], "0");
    // Only the leading part is compared, because the program prints more after the time zone
    // reply.
    EXPECT_EQ(run.output.substr(0, expected.size()), expected) << c.what;
    EXPECT_EQ(read_file_bytes(folder / "site.cfg"), "Here\r\n" + c.file_lines + "0\r\n") << c.what;
  }
}

TEST(SiteCoordinates, ASiteFileWrittenWithLettersGivesTheSameNights) {
  const std::string report = "\n2\n\n";  // default file name, two nights, the default date
  std::string outputs[2];
  const std::string files[2] = {"Denver\r\n39.74\r\n-104.99\r\n-7\r\n",
                                "Denver\r\n39.74N\r\n104.99W\r\n-7\r\n"};
  for (int i = 0; i < 2; ++i) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / "SITE.cfg", files[i]);
    // The fixed date gives both runs the same nights to compute.
    const ProgramRun run = run_program({"--display=none", "--today=2026-07-01"}, new_case + report, folder);
    EXPECT_EQ(run.status, 0);
    outputs[i] = run.output;
    EXPECT_EQ(read_file_bytes(folder / "SITE.cfg"), files[i]) << "the file is only read";
  }
  // Equal outputs alone would also pass if both runs had stopped early, so a line of the report
  // must be there.
  EXPECT_NE(outputs[0].find("Sets ......................."), std::string::npos) << outputs[0];
  EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(SiteCoordinates, ASiteFileWithNoCoordinateLeadsToTheQuestions) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", "London\r\nfifty\r\n-0.12\r\n0\r\n");
  const ProgramRun run = run_program({"--display=none"}, new_case, folder);
  // The whole output is compared: the file is passed over without a message, and the input ends at
  // the name question.
  EXPECT_EQ(run.output, new_case_transcript() + left_open(site_questions[0]));
}

}  // namespace
