// A report over an earlier one on a real small disk (a tmpfs mounted for the test): with no free
// inode the temporary file cannot be made, and with no free page the last flush at the close
// fails. Either way the message says "Disk full", the earlier report stays byte for byte and
// nothing is left to keep the disk full.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/report_session.h"
#include "tests/faults/folder_names.h"
#include "tests/support/run_program.h"

namespace {


// A tmpfs with the options, mounted on a folder of its own while it lives.
struct SmallDisk {
  explicit SmallDisk(const std::string& options) {
    std::string name = (std::filesystem::temp_directory_path() / "kestavo-disk-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) return;
    path = name;
    mounted = mount("kestavo-test", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted) umount2(path.c_str(), MNT_DETACH);
    if (!path.empty()) rmdir(path.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  std::filesystem::path path;
  bool mounted = false;
};

TEST(SmallDisk, TheEarlierReportStaysWhenTheDiskIsFull) {
  struct Case {
    const char* what;
    const char* options;
    const char* message;
  };
  // The folder and the two files take three inodes and two pages.
  const Case cases[] = {
      {"no inode left for the temporary file", "size=64k,nr_inodes=3",
       "Disk full in opening SUN.TWI for writing\n"},
      {"the disk fills in the last flush at the close (60 nights, 5,400 bytes)",
       "size=12k,nr_inodes=16", "Disk full in writing SUN.TWI\n"},
  };
  for (const Case& c : cases) {
    const SmallDisk disk(c.options);
    if (!disk.mounted) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    write_file_bytes(disk.path / "SITE.cfg", atlanta);
    write_file_bytes(disk.path / "SUN.TWI", earlier_report);
    struct statvfs before {};
    statvfs(disk.path.c_str(), &before);
    const ProgramRun run = run_program({"--today=1990-06-14"}, "c\n\n\n60\n\n\n", disk.path);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << "\n" << run.output;
    EXPECT_EQ(read_file_bytes(disk.path / "SUN.TWI"), earlier_report) << c.what;
    EXPECT_EQ(names_in(disk.path), (std::set<std::string>{"SITE.cfg", "SUN.TWI"})) << c.what;
    struct statvfs after {};
    statvfs(disk.path.c_str(), &after);
    EXPECT_EQ(after.f_bfree, before.f_bfree) << c.what << ": the space is free again";
    EXPECT_EQ(after.f_ffree, before.f_ffree) << c.what;
  }
}

TEST(SmallDisk, AHardLinkedReportStaysWhenTheDiskHasNoRoomForTheCopy) {
  // Four pages: the site file and the earlier report one each, the new report the other two.
  const SmallDisk disk("size=16k,nr_inodes=16");
  if (!disk.mounted) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
  write_file_bytes(disk.path / "SITE.cfg", atlanta);
  write_file_bytes(disk.path / "SUN.TWI", earlier_report);
  std::filesystem::create_hard_link(disk.path / "SUN.TWI", disk.path / "OTHER.TWI");
  const ProgramRun run = run_program({"--today=1990-06-14"}, "c\n\n\n60\n\n\n", disk.path);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Disk full in closing SUN.TWI\n"), std::string::npos) << run.output;
  EXPECT_EQ(read_file_bytes(disk.path / "SUN.TWI"), earlier_report);
  EXPECT_TRUE(std::filesystem::equivalent(disk.path / "SUN.TWI", disk.path / "OTHER.TWI"));
  EXPECT_EQ(names_in(disk.path), (std::set<std::string>{"OTHER.TWI", "SITE.cfg", "SUN.TWI"}));
}

}  // namespace
