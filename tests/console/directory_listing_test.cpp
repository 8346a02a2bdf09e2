// The directory listing: matching names, the 18-column entries, four to a line, free space.
#include "console/directory_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "base/failure.h"
#include "console/files.h"
#include "tests/support/console_capture.h"
#include "tests/support/run_program.h"

namespace {

TEST(DirectoryListing, PatternWithoutExtension) {
  struct Case {
    const char* name;
    bool matches;
  };
  const Case cases[] = {{"SUNTWI", true}, {"notes", true}, {".", true}, {"..", true},
                        {"SUN.TWI", false}, {"site.cfg", false}, {"archive.tar.gz", false},
                        {".hidden", true}};
  for (const Case& c : cases) EXPECT_EQ(name_matches_pattern(c.name, "*."), c.matches) << c.name;
  EXPECT_TRUE(name_matches_pattern("sun.twi", "*.TWI"));
  EXPECT_TRUE(name_matches_pattern("MAY.TWI", "M?Y.*"));
  EXPECT_FALSE(name_matches_pattern("MAY.TWI", "J*.TWI"));
}

// An entry is 8 columns of name, 4 of extension with its dot and 6 for the folder mark, 18 in all.
// The 12 letters of "observations" with 10 and 14 blanks make 36, exactly two entries.
TEST(DirectoryListing, EntryTexts) {
  EXPECT_EQ(directory_entry_text("SUN.TWI", false), "SUN     .TWI      ");
  EXPECT_EQ(directory_entry_text("NIGHTS", false), "NIGHTS            ");
  EXPECT_EQ(directory_entry_text("..", true), "..          <DIR> ");
  EXPECT_EQ(directory_entry_text("data", true), "data        <DIR> ");
  // A name beyond 8 characters widens its entry to two slots, so the grid stays.
  EXPECT_EQ(directory_entry_text("observations", false),
            "observations" + std::string(4 + 6, ' ') + std::string(14, ' '));
}

class ListingInFolder : public ::testing::Test {
 protected:
  // The current folder belongs to the whole process, so the old one is saved before the change and
  // TearDown puts it back for the tests that follow.
  void SetUp() override {
    folder_ = fresh_test_folder();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// SUN.TWI is created only to be left out by the pattern. DELTA is made last and is a folder, yet
// it is listed after CHARLIE in name order.
TEST_F(ListingInFolder, FourEntriesToALineThenTheFreeSpace) {
  for (const char* name : {"ALPHA", "BRAVO", "CHARLIE", "SUN.TWI"}) write_file_bytes(name, "x");
  std::filesystem::create_directory("DELTA");
  const std::string output = captured_console([](Console& console) { list_directory(console, "*."); });
  const std::string file = std::string(10, ' ');  // extension and file mark columns of a name
  const std::string expected_entries =
      ".           <DIR> ..          <DIR> ALPHA   " + file + "BRAVO   " + file + "\n" +
      "CHARLIE " + file + "DELTA       <DIR> \n";
  std::string path_line = folder_.string();  // as the 80-column screen shows it
  // The step is 81 because each inserted line end takes a place itself: a path of 200 characters
  // is broken at 80 and 161. A path of exactly 80 gets no break.
  for (std::size_t at = 80; at < path_line.size(); at += 81) path_line.insert(at, "\n");
  path_line += "\n";
  ASSERT_EQ(output.substr(0, path_line.size()), path_line);
  const std::string rest = output.substr(path_line.size());
  ASSERT_EQ(rest.substr(0, expected_entries.size()), expected_entries);
  // The free space differs from run to run, so only the form of its line is checked.
  EXPECT_TRUE(std::regex_match(rest.substr(expected_entries.size()),
                               std::regex(" [0-9]+ Bytes free\n")))
      << rest;
}

// The two dot folders with A and B fill one line of four. The line end after the fourth entry is
// followed by another, hence the empty line before the free space.
TEST_F(ListingInFolder, AFullLineLeavesAnEmptyLine) {
  for (const char* name : {"A", "B"}) write_file_bytes(name, "x");
  const std::string output = captured_console([](Console& console) { list_directory(console, "*."); });
  EXPECT_NE(output.find("B                 \n\n "), std::string::npos) << output;
}

// The dot folders do not match *.XYZ either, so nothing is left to list.
TEST_F(ListingInFolder, NoMatchIsFileNotFound) {
  try {
    captured_console([](Console& console) { list_directory(console, "*.XYZ"); });
    FAIL() << "an empty listing succeeded";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "File not found");
  }
}

}  // namespace
