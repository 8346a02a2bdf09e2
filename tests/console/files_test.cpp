// File channels: items read back, lengths, letter case of names, and the system's messages.
#include "console/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/failure.h"
#include "console/text_output.h"
#include "tests/support/planted_link.h"
#include "tests/support/run_program.h"

namespace {

constexpr int channel = 3;

// The message of the failure the action ends with; empty when it succeeds.
// The table is the caller's: a failed action's channels are closed, as the program's next pass
// closes them.
std::string failure_message(FileChannels& files, const std::function<void()>& action) {
  // Only a Failure becomes a message. Another kind of exception passes through and fails the test
  // that called.
  try {
    action();
  } catch (const Failure& failure) {
    close_all_files(files);
    return failure.message;
  }
  return "";
}

// The text items of a file's bytes, read until "Input past end of file".
std::vector<std::string> text_items_of(const std::string& bytes) {
  FileChannels files;
  const auto path = fresh_test_folder() / "items.txt";
  write_file_bytes(path, bytes);
  open_text_file(files, path, FileMode::reading, channel);
  std::vector<std::string> items;
  try {
    // The loop has no other way out than a Failure. The check below makes sure that it was the end
    // of the file and not, say, an overflow that cut the list short.
    for (;;) items.push_back(read_file_item(files, channel, ItemKind::text).text);
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Input past end of file");
  }
  // A failed read leaves the channel open, and here no helper closes it.
  close_file(files, channel);
  return items;
}

TEST(ReadFileItem, TextItems) {
  FileChannels files;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> items;
  };
  // In the case "a" x,b the item is a, the stray x is dropped up to the comma, and b comes next.
  // An empty line counts as an item but blanks before the end of the file do not. The Ctrl-Z
  // literal is split in two because the letter b is a hexadecimal digit and would otherwise join
  // the escape.
  const Case cases[] = {
      {"leading blanks skipped", "   7\r\n", {"7"}},
      {"comma ends an item", "abc,def\r\n", {"abc", "def"}},
      {"no comma: the whole line less its edge blanks", "  5  8.25  \r\n", {"5  8.25"}},
      {"tabs at the start are dropped", "\t\tname\r\n", {"name"}},
      {"empty line is the empty text", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"quoted text keeps its comma", "\"Atlanta, GA\"\r\n33.7\r\n", {"Atlanta, GA", "33.7"}},
      {"quoted text runs over line ends", "\"a\r\nb\"\r\nc\r\n", {"a\r\nb", "c"}},
      {"after the closing quote up to the comma is passed over", "\"a\" x,b\r\n", {"a", "b"}},
      {"a lone LF ends a line too", "one\ntwo\r\nthree", {"one", "two", "three"}},
      {"last line without CR LF", "a\r\nb", {"a", "b"}},
      {"Ctrl-Z ends the file", "a\r\n\x1a" "b\r\n", {"a"}},
      {"only blanks left is the end", "a\r\n    ", {"a"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(text_items_of(c.bytes), c.items) << c.what;
}

TEST(ReadFileItem, NumberItems) {
  FileChannels files;
  const auto path = fresh_test_folder() / "numbers.txt";
  write_file_bytes(path, " 12 , -3.5\r\n&H10\r\n");
  open_text_file(files, path, FileMode::reading, channel);
  EXPECT_FLOAT_EQ(read_file_item(files, channel, ItemKind::number).number, 12.0f);
  EXPECT_FLOAT_EQ(read_file_item(files, channel, ItemKind::number).number, -3.5f);
  // &H marks a hexadecimal number, so &H10 is 16.
  EXPECT_FLOAT_EQ(read_file_item(files, channel, ItemKind::number).number, 16.0f);
  close_file(files, channel);
}

TEST(ReadFileItem, OverlongItemFails) {
  FileChannels files;
  const auto folder = fresh_test_folder();
  // The two lines lie on either side of the limit: 255 characters are returned whole, 256 fail.
  // The second has no line end, so its length alone causes the failure.
  write_file_bytes(folder / "long.txt", std::string(255, 'x') + "\r\n" + std::string(256, 'y'));
  open_text_file(files, folder / "long.txt", FileMode::reading, channel);
  EXPECT_EQ(read_file_item(files, channel, ItemKind::text).text, std::string(255, 'x'));
  EXPECT_EQ(failure_message(files, [&] { read_file_item(files, channel, ItemKind::text); }), "Line buffer overflow");
}

TEST(ReadFileItem, LongestItemIsCountedInCharacters) {
  FileChannels files;
  const std::string e_acute = "\xC3\xA9";  // one character, two bytes
  std::string accented_255, accented_256;
  // 255 of these characters take 510 bytes, so a limit counted in bytes would refuse a text that
  // has to fit.
  for (int i = 0; i < 255; ++i) accented_255 += e_acute;
  accented_256 = accented_255 + e_acute;
  struct Case {
    const char* what;
    std::string bytes;
    ItemKind kind;
    bool overflows;
  };
  // The quotes themselves are not counted, but a line end inside them is: 200 + 2 + 55 makes 257,
  // over the limit, though the letters alone would fit. Two stray continuation bytes count as one
  // character, so with 254 letters they reach exactly 255 and with 255 letters they overflow.
  const Case cases[] = {
      {"255 two-byte characters fit", accented_255 + "\r\n", ItemKind::text, false},
      {"the 256th two-byte character overflows", accented_256 + "\r\n", ItemKind::text, true},
      {"a quoted text of 255 characters fits", "\"" + std::string(255, 'q') + "\"\r\n",
       ItemKind::text, false},
      {"a quoted text counts its line ends", "\"" + std::string(200, 'q') + "\r\n" +
       std::string(55, 'q') + "\"\r\n", ItemKind::text, true},
      {"a number of 256 digits overflows", std::string(256, '1') + "\r\n", ItemKind::number, true},
      {"stray continuation bytes at the start count as one character",
       "\x80\x80" + std::string(254, 'x') + "\r\n", ItemKind::text, false},
      {"and with 255 characters after them they overflow",
       "\x80\x80" + std::string(255, 'x') + "\r\n", ItemKind::text, true},
  };
  for (const Case& c : cases) {
    const auto path = fresh_test_folder() / "long.txt";
    write_file_bytes(path, c.bytes);
    open_text_file(files, path, FileMode::reading, channel);
    const std::string message = failure_message(files, [&] { read_file_item(files, channel, c.kind); });
    // After a failure the helper has closed the table already; after a success the channel is
    // still open and would block the next case. Closing twice does no harm.
    close_all_files(files);
    EXPECT_EQ(message, c.overflows ? "Line buffer overflow" : "") << c.what;
  }
}

TEST(FileChannels, WrittenLinesAndLength) {
  FileChannels files;
  const auto path = fresh_test_folder() / "REPORT.TWI";
  open_text_file(files, path, FileMode::writing, channel);
  const std::string record(88, 'r');
  // Each line is 88 characters plus CR LF, so five lines make 450 bytes.
  for (int night = 0; night < 5; ++night) write_file_text(files, channel, record, ItemEnding::new_line);
  // The length is asked for before the close and must already include everything written so far.
  EXPECT_EQ(file_length(files, channel), 450);
  close_file(files, channel);
  EXPECT_EQ(read_file_bytes(path).size(), 450u);

  open_text_file(files, path, FileMode::reading, channel);
  EXPECT_EQ(file_length(files, channel), 450);
  EXPECT_EQ(read_file_item(files, channel, ItemKind::text).text, record);
  close_file(files, channel);
}

TEST(FileChannels, PrintZonesInFiles) {
  FileChannels files;
  const auto path = fresh_test_folder() / "zones.txt";
  open_text_file(files, path, FileMode::writing, channel);
  write_file_text(files, channel, "1990", ItemEnding::next_zone);
  write_file_text(files, channel, "06", ItemEnding::next_zone);
  write_file_text(files, channel, "14", ItemEnding::new_line);
  write_file_text(files, channel, std::string(14, 'z'), ItemEnding::next_zone);  // ends a zone: skips one
  write_file_text(files, channel, "x", ItemEnding::new_line);
  close_file(files, channel);
  // A zone is 14 columns wide: 1990 is padded with 10 blanks and 06 with 12. Columns are counted
  // afresh on each line, so the 14 letters z fill the first zone of the second line and x starts
  // at column 28, counted from 0.
  EXPECT_EQ(read_file_bytes(path), "1990" + std::string(10, ' ') + "06" + std::string(12, ' ') +
                                       "14\r\n" + std::string(14, 'z') + std::string(14, ' ') +
                                       "x\r\n");
}

TEST(FileChannels, WritingEmptiesTheFile) {
  FileChannels files;
  const auto path = fresh_test_folder() / "old.txt";
  // The old text is 14 bytes and the new one 5, so anything not emptied would show after it.
  write_file_bytes(path, "old contents\r\n");
  open_text_file(files, path, FileMode::writing, channel);
  write_file_text(files, channel, "new", ItemEnding::new_line);
  close_file(files, channel);
  EXPECT_EQ(read_file_bytes(path), "new\r\n");
}

TEST(FileChannels, NameThatDiffersInLetterCaseReachesTheFile) {
  FileChannels files;
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", "Kitt Peak\r\n");
  open_text_file(files, (folder / "site.CFG").string(), FileMode::reading, channel);
  EXPECT_EQ(read_file_item(files, channel, ItemKind::text).text, "Kitt Peak");
  close_file(files, channel);

  // Writing looks for the existing spelling just as reading does, so SITE.cfg is overwritten.
  open_text_file(files, (folder / "site.cfg").string(), FileMode::writing, channel);
  write_file_text(files, channel, "Mauna Kea", ItemEnding::new_line);
  close_file(files, channel);
  EXPECT_EQ(read_file_bytes(folder / "SITE.cfg"), "Mauna Kea\r\n");
  // A second file in the requested spelling would mean the name was not matched. The check needs a
  // file system that keeps letter case apart; elsewhere this name would find SITE.cfg itself.
  EXPECT_FALSE(std::filesystem::exists(folder / "site.cfg"));
}

TEST(FileChannels, SystemMessages) {
  FileChannels files;
  const auto folder = fresh_test_folder();
  std::filesystem::create_directory(folder / "a_folder");
  write_file_bytes(folder / "plain.txt", "x\r\n");
  const std::string missing_file = (folder / "missing.txt").string();
  const std::string missing_folder = (folder / "no_such_folder" / "SUN.TWI").string();
  const std::string a_folder = (folder / "a_folder").string();
  // Uses a plain file as if it were a folder, which is reported like a folder that does not exist.
  const std::string under_a_file = (folder / "plain.txt" / "SUN.TWI").string();
  // 300 characters exceed the 255 bytes that common Linux file systems allow for one name.
  const std::string too_long = (folder / std::string(300, 'n')).string();
  struct Case {
    const char* what;
    // The actions hold references to the local strings and to the shared table, so they may run
    // only while this test's variables live.
    std::function<void()> action;
    std::string message;
  };
  // The order matters. Reading the missing file comes first because later cases open the same name
  // for writing and so create it. The cases share one channel number, which works because the
  // helper closes the channels after each failure.
  const std::vector<Case> cases = {
      {"reading a missing file", [&] { open_text_file(files, missing_file, FileMode::reading, channel); },
       "File not found"},
      {"reading in a missing folder",
       [&] { open_text_file(files, missing_folder, FileMode::reading, channel); }, "Path not found"},
      {"writing in a missing folder",
       [&] { open_text_file(files, missing_folder, FileMode::writing, channel); }, "Path not found"},
      {"writing under a plain file",
       [&] { open_text_file(files, under_a_file, FileMode::writing, channel); }, "Path not found"},
      {"writing a folder", [&] { open_text_file(files, a_folder, FileMode::writing, channel); },
       "Path/File access error"},
      {"reading a folder", [&] { open_text_file(files, a_folder, FileMode::reading, channel); },
       "Path/File access error"},
      {"an empty name", [&] { open_text_file(files, "", FileMode::writing, channel); }, "Bad file name"},
      {"an over-long name", [&] { open_text_file(files, too_long, FileMode::writing, channel); },
       "Bad file name"},
      {"a full disk",
       [&] {
         // On Linux, /dev/full accepts being opened but answers writes with "no space left", so a
         // full disk can be tried without filling one.
         open_text_file(files, "/dev/full", FileMode::writing, channel);
         write_file_text(files, channel, "sunset", ItemEnding::new_line);
         close_file(files, channel);
       },
       "Disk full"},
      {"a channel already open",
       [&] {
         open_text_file(files, missing_file, FileMode::writing, channel);
         open_text_file(files, missing_file, FileMode::writing, channel);
       },
       "File already open"},
      {"reading a closed channel", [&] { read_file_item(files, channel, ItemKind::text); },
       "Bad file name or number"},
      {"writing a closed channel", [&] { write_file_text(files, channel, "x", ItemEnding::new_line); },
       "Bad file name or number"},
      {"a channel beyond the last", [&] { open_text_file(files, missing_file, FileMode::writing, 99); },
       "Bad file name or number"},
      {"reading a channel open for writing",
       [&] {
         open_text_file(files, missing_file, FileMode::writing, channel);
         read_file_item(files, channel, ItemKind::text);
       },
       "Input past end of file"},
      {"writing a channel open for reading",
       [&] {
         open_text_file(files, (folder / "plain.txt").string(), FileMode::reading, channel);
         write_file_text(files, channel, "x", ItemEnding::new_line);
       },
       "Bad file mode"},
  };
  // Each action is expected to fail, and its failure closes whatever it had opened before the next
  // one starts.
  for (const Case& c : cases) EXPECT_EQ(failure_message(files, c.action), c.message) << c.what;
}

TEST(FileChannels, FullDiskReportsTheFileName) {
  FileChannels files;
  open_text_file(files, "/dev/full", FileMode::writing, channel);
  // This write stands outside the try block, so it must succeed: the short text is held back and
  // the full disk is met only when the channel is closed.
  write_file_text(files, channel, "sunset", ItemEnding::new_line);
  try {
    close_file(files, channel);
    FAIL() << "closing a file on a full disk succeeded";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Disk full");
    // The failure names the operation and the path as well as the message.
    EXPECT_EQ(failure.where, "writing /dev/full");
  }
  EXPECT_EQ(failure_message(files, [&] { close_file(files, channel); }), "");  // the channel is closed
}

// Channel 7 was not opened by this test either. Closing has to be harmless so that cleanup can run
// without knowing what is open.
TEST(FileChannels, ClosingAClosedChannelDoesNothing) {
  FileChannels files;
  EXPECT_EQ(failure_message(files, [&] {
              close_file(files, channel);
              close_file(files, 7);
              close_all_files(files);
            }),
            "");
}

// Collects the bare names as a set because directory iteration has no fixed order. Comparing the
// whole set also reveals a temporary file left behind.
std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

const std::string earlier_report = "an earlier report\r\n";
const std::string record(88, 'r');  // a record's width, less its CR LF
constexpr std::size_t record_size = 90;

// Opens the name in the mode, writes the records and closes it; the failure's message, or empty.
std::string write_records(FileChannels& files, const std::string& name, FileMode mode,
                          int records) {
  // If opening, a write or the close fails, the remaining steps are skipped and the helper closes
  // the channel, so callers get the table back with nothing open.
  return failure_message(files, [&] {
    open_text_file(files, name, mode, channel);
    for (int i = 0; i < records; ++i) write_file_text(files, channel, record, ItemEnding::new_line);
    close_file(files, channel);
  });
}

// While it lives, files grow to at most `bytes` and the writes beyond fail (EFBIG, no signal).
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process, so it is ignored before the limit is lowered. A write
    // past the limit then returns an error that the file code can report.
    previous_signal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, because without privileges it could
    // not be raised again by the destructor.
    const rlimit limit{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal's former handling returns, the reverse of the order in
    // which they were set.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_signal);
  }
  // A copy would restore the saved state a second time, possibly while another limit is in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  rlimit saved{};
  void (*previous_signal)(int) = SIG_DFL;
};

// While it lives, no new descriptor can be opened (EMFILE): the limit is the lowest free one.
struct FileTableFull {
  FileTableFull() {
    getrlimit(RLIMIT_NOFILE, &saved);
    // POSIX gives a new descriptor the lowest free number, so opening and closing one file finds
    // it. If 0 to 4 are in use the result is 5, and a limit of 5 leaves no number for a new file.
    const int lowest_free = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(lowest_free);
    const rlimit limit{static_cast<rlim_t>(lowest_free), saved.rlim_max};
    // Descriptors that are already open keep working under the lower limit.
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~FileTableFull() { setrlimit(RLIMIT_NOFILE, &saved); }
  FileTableFull(const FileTableFull&) = delete;
  FileTableFull& operator=(const FileTableFull&) = delete;
  rlimit saved{};
};

TEST(ReplacingFiles, ATemporaryFileThatCannotBeMadeLeavesTheEarlierFileAlone) {
  FileChannels files;
  const auto folder = fresh_test_folder();
  const auto report = folder / "SUN.TWI";
  write_file_bytes(report, earlier_report);
  std::string message;
  {
    // The limit has to end with this block, because reading the report and listing the folder
    // afterwards need descriptors of their own.
    const FileTableFull full;
    message = failure_message(files, [&] { open_text_file(files, report, FileMode::replacing, channel); });
  }
  EXPECT_EQ(message, "Too many files");
  EXPECT_EQ(read_file_bytes(report), earlier_report) << "no fallback to emptying it";
  // The single name shows that the failed attempt left nothing beside the report.
  EXPECT_EQ(names_in(folder), std::set<std::string>{"SUN.TWI"});
}

TEST(ReplacingFiles, AFailedCloseRemovesItsTemporaryFile) {
  FileChannels files;
  const auto folder = fresh_test_folder();
  const auto report = folder / "SUN.TWI";
  write_file_bytes(report, earlier_report);
  std::string message;
  {
    // The records make 20 × 90 = 1,800 bytes, more than the limit, so the replacement cannot be
    // completed.
    const FileSizeLimit disk_fills_at_close(1000);
    message = write_records(files, report, FileMode::replacing, 20);  // 1,800 bytes, sent at the close
  }
  EXPECT_EQ(message, "Disk full");
  // The new text was going to a temporary file, so the earlier report is still whole after the
  // failure.
  EXPECT_EQ(read_file_bytes(report), earlier_report);
  EXPECT_EQ(names_in(folder), std::set<std::string>{"SUN.TWI"});
  EXPECT_EQ(failure_message(files, [&] { close_all_files(files); }), "") << "the channel is closed";
}

TEST(DirectWriting, AShortWriteIsCutBackToTheLastWholeRecord) {
  FileChannels files;
  const auto report = fresh_test_folder() / "SUN.TWI";
  std::string message;
  {
    const FileSizeLimit disk_fills(1000);  // a short write of 1,000 of 1,800 bytes, then EFBIG
    message = write_records(files, report, FileMode::writing, 20);
  }
  EXPECT_EQ(message, "Disk full");
  // Of the 1,000 bytes that fit, 11 records of 90 take 990. The 10 bytes of a twelfth are cut off,
  // so a reader finds no broken record.
  EXPECT_EQ(read_file_bytes(report), [] {
    std::string whole;
    for (int i = 0; i < 11; ++i) whole += record + "\r\n";
    return whole;
  }());
}

TEST(ReplacingFiles, KeepsWhatTheFileWas) {
  FileChannels files;
  const auto folder = fresh_test_folder();
  const std::string new_report = [] {
    std::string text;
    for (int i = 0; i < 2; ++i) text += record + "\r\n";
    return text;
  }();

  // Mode, owner and group: another user's where the program may give them (root), else ours.
  const auto owned = folder / "OWNED.TWI";
  write_file_bytes(owned, earlier_report);
  // Only root may give a file to another user, so the test uses 65534, customarily nobody, when it
  // runs as root and otherwise its own ids. Without root the ownership checks therefore cannot
  // notice a file remade under the same user.
  const uid_t owner = geteuid() == 0 ? 65534 : geteuid();
  const gid_t group = geteuid() == 0 ? 65534 : getegid();
  ASSERT_EQ(chown(owned.c_str(), owner, group), 0);
  // 0640 differs from the 0644 a new file gets under the common umask of 022, so a mode that was
  // not carried over would show.
  ASSERT_EQ(chmod(owned.c_str(), 0640), 0);
  EXPECT_EQ(write_records(files, owned, FileMode::replacing, 2), "");
  struct stat status {};
  ASSERT_EQ(stat(owned.c_str(), &status), 0);
  // The mask drops the file type and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(read_file_bytes(owned), new_report);

  // Hard links: the file is written through, so that every name sees the new report.
  const auto linked = folder / "LINKED.TWI", other_name = folder / "OTHER.TWI";
  write_file_bytes(linked, earlier_report);
  std::filesystem::create_hard_link(linked, other_name);
  // Renaming a new file over this name would part it from the other one, which would keep the
  // earlier report.
  EXPECT_EQ(write_records(files, linked, FileMode::replacing, 2), "");
  // Both names must still lead to the same file, not merely to equal contents.
  EXPECT_TRUE(std::filesystem::equivalent(linked, other_name));
  EXPECT_EQ(read_file_bytes(other_name), new_report);

  // A symbolic link stays a link; the file it names is replaced.
  std::filesystem::create_directory(folder / "reports");
  write_file_bytes(folder / "reports" / "MAY.TWI", earlier_report);
  // The target is relative and is resolved from the folder that holds the link, not from the
  // current folder.
  std::filesystem::create_symlink("reports/MAY.TWI", folder / "MAY.TWI");
  EXPECT_EQ(write_records(files, (folder / "MAY.TWI").string(), FileMode::replacing, 2), "");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "MAY.TWI"));
  EXPECT_EQ(read_file_bytes(folder / "reports" / "MAY.TWI"), new_report);
  // No temporary file may remain in the folder of the target, and the next check says the same for
  // the folder of the link.
  EXPECT_EQ(names_in(folder / "reports"), std::set<std::string>{"MAY.TWI"});
  EXPECT_EQ(names_in(folder),
            (std::set<std::string>{"LINKED.TWI", "MAY.TWI", "OTHER.TWI", "OWNED.TWI", "reports"}));
}

TEST(ReplacingFiles, ALinkPlantedByAnotherUserInASharedStickyFolderIsNotFollowed) {
  FileChannels files;
  // The case needs a link whose owner differs from the user opening it, and only root can arrange
  // both sides.
  if (geteuid() != 0) GTEST_SKIP() << "planting a link as another user takes root";
  const SharedStickyFolder shared;
  ASSERT_FALSE(shared.path.empty());
  const auto secret = fresh_test_folder() / "secret";
  const std::string secret_text = "root only\r\n";
  write_file_bytes(secret, secret_text);
  // The target is readable by root alone, and the test runs as root, so the file's own mode would
  // not stop any of the opens below.
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  ASSERT_TRUE(plant_link_as_nobody(secret, shared.path / "SUN.TWI"));
  const std::string planted = (shared.path / "SUN.TWI").string();
  // All three modes have to refuse the link: reading would give the contents away, while writing
  // and replacing would change them.
  for (FileMode mode : {FileMode::replacing, FileMode::writing, FileMode::reading})
    EXPECT_EQ(failure_message(files, [&] { open_text_file(files, planted, mode, channel); }),
              "Path/File access error")
        << static_cast<int>(mode);
  // Opening for writing empties a file, so unchanged text shows that the link was refused before
  // its target was touched.
  EXPECT_EQ(read_file_bytes(secret), secret_text);

  // A link of the user's own in the same folder is followed.
  std::filesystem::create_symlink(secret, shared.path / "OWN.TWI");
  EXPECT_EQ(write_records(files, (shared.path / "OWN.TWI").string(), FileMode::replacing, 1), "");
  // The one record has taken the place of the old text, which proves that the link was followed
  // through to its target.
  EXPECT_EQ(read_file_bytes(secret), record + "\r\n");
}

}  // namespace
