// Console output to a file or a pipe: held in a block, written whole and in order, and a failed
// write reported with the system's message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "base/failure.h"
#include "platform/terminal.h"
#include "tests/support/console_capture.h"

namespace {

// Texts of every size from 1 byte to beyond one 64 KiB block, each of its own letter.
TEST(ConsoleOutput, TextsOfEverySizeArriveWholeAndInOrder) {
  std::string expected;
  const std::string output = captured_console([&](Console& console) {
    const std::size_t sizes[] = {1, 7, 65535, 2, 65536, 3, 100000, 65534, 1, 1, 40000, 30000};
    char letter = 'a';
    for (std::size_t size : sizes) {
      const std::string text(size, letter++);
      write_console_bytes(console.streams, text);
      expected += text;
    }
  });
  EXPECT_EQ(output.size(), expected.size());
  EXPECT_TRUE(output == expected);
}

// A write to a full disk fails with the system's message, at the flush (or at once on a
// terminal); the bytes that failed are dropped, not written again.
TEST(ConsoleOutput, FailedWriteCarriesTheSystemsMessage) {
  const int full_disk = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full_disk, 0);
  const std::string after_failure = captured_console([&](Console& console) {
    const int saved = dup(STDOUT_FILENO);
    dup2(full_disk, STDOUT_FILENO);
    Failure failure;
    try {
      write_console_bytes(console.streams, "Sun  22\n");
      flush_console_output();
    } catch (const Failure& thrown) {
      failure = thrown;
    }
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(failure.message, "Disk full");
    EXPECT_EQ(failure.where, "writing to the console");
    flush_console_output();  // what failed is not written again
    write_console_bytes(console.streams, "Moon\n");
  });
  close(full_disk);
  EXPECT_EQ(after_failure, "Moon\n");
}

}  // namespace
