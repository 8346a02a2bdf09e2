// The report file on disk while it is written.
#include "report/report_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "record/night_encoding.h"
#include "tests/support/run_program.h"

namespace {

// The file's buffer sends whole lines only: while the report is being written, what is on the
// disk (the new file that takes the name's place at the end) is whole records, so a report cut
// short by the end of the program holds whole records.
TEST(ReportFile, WhatIsOnTheDiskIsWholeRecordsWhileItIsWritten) {
  const std::filesystem::path folder = fresh_test_folder();
  FileChannels channels;
  open_report_file(channels, (folder / "SUN.TWI").string());
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u) << "only the new file, until it is closed";
  std::string all_lines;
  std::uintmax_t most_on_disk = 0;
  constexpr int nights = 300;  // 27,000 bytes: the buffer is sent several times
  for (int night = 1; night <= nights; ++night) {
    NightRecord record;
    record.day_label = static_cast<float>(night);
    record.sunset_pm = 7.82f;
    record.moon_event_mark = "  R";
    record.moon_event_half = " a.m.";
    write_night_record(channels, record);
    all_lines += night_record_text(record) + "\r\n";
    const std::uintmax_t on_disk = std::filesystem::file_size(files.front());
    ASSERT_EQ(on_disk % record_length, 0u) << on_disk << " bytes after night " << night;
    most_on_disk = on_disk;
  }
  EXPECT_GT(most_on_disk, 0u) << "the buffer was sent";
  EXPECT_EQ(read_file_bytes(files.front()), all_lines.substr(0, most_on_disk));
  close_report_file(channels);
  EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), all_lines);
}

}  // namespace
