/*
 * Checks that each call reads one night's line from the report channel, and that the end of the
 * file or a channel without a file gives no value instead of a failure.
 */
#include "chart/night_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "console/files.h"
#include "tests/support/report_line.h"

namespace {

std::filesystem::path written_file(const std::string& bytes) {
  // The process id keeps test programs running side by side apart. Tests within one process share
  // the name, so each removes its file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("kestavo_night_record_" + std::to_string(::getpid()) + ".TWI");
  // The temporary stream closes at the end of this statement, so the bytes are written before the
  // path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(NightRecord, ReadsEachLineWithoutItsLeadingBlanksUntilTheFileEnds) {
  const std::string day7 = report_line({.day_label = 7});
  const std::string day15 = report_line({.day_label = 15});
  const auto path = written_file(day7 + "\r\n" + day15 + "\r\n");
  FileChannels files;
  open_text_file(files, path.string(), FileMode::reading, report_channel);
  // The label is three wide: "  7" loses two blanks, " 15" one.
  EXPECT_EQ(read_night_record(files), day7.substr(2));
  EXPECT_EQ(read_night_record(files), day15.substr(1));
  EXPECT_EQ(read_night_record(files), std::nullopt);
  close_all_files(files);
  std::filesystem::remove(path);
}

TEST(NightRecord, ReadFailuresAreQuiet) {
  FileChannels files;
  EXPECT_EQ(read_night_record(files), std::nullopt) << "no file open on the channel";

  const auto path = written_file("\x1a" + report_line({}) + "\r\n");  // Ctrl-Z ends the file
  open_text_file(files, path.string(), FileMode::reading, report_channel);
  EXPECT_EQ(read_night_record(files), std::nullopt);
  close_all_files(files);
  std::filesystem::remove(path);
}

}  // namespace
