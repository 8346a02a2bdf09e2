// Items read from a file of arbitrary bytes, one after the other until the file ends. The
// first byte chooses, read by read, a text item (bit 0) or a number item (bit 1), eight reads
// to a cycle; the rest is the file.
#include <cmath>

#include "console/files.h"
#include "base/utf8.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t longest_item = 255;  // characters

ItemKind kind_of_read(std::uint8_t choice, std::size_t read) {
  return (choice >> (read % 8)) & 1 ? ItemKind::number : ItemKind::text;
}

void check_item(const ReplyItem& item, ItemKind kind) {
  if (kind == ItemKind::number) {
    FUZZ_CHECK(std::isfinite(item.number));
    return;
  }
  const std::string& text = item.text;
  FUZZ_CHECK(character_count(text) <= longest_item);
  FUZZ_CHECK(text.empty() || (text.front() != ' ' && text.front() != '\t'));
  FUZZ_CHECK(text.empty() || text.back() != ' ');
}

// Reads items until the file ends or an item fails; true when the file ended.
bool read_every_item(FileChannels& files, std::uint8_t choice, std::size_t file_size) {
  // Every read passes over at least one byte, so the file ends after at most one read a byte.
  for (std::size_t read = 0; read <= file_size; ++read) {
    const ItemKind kind = kind_of_read(choice, read);
    try {
      check_item(read_file_item(files, report_channel, kind), kind);
    } catch (const Failure& failure) {
      if (failure.message == "Input past end of file") return true;
      expect_failure(failure, {"Line buffer overflow", "Overflow"});
      return false;
    }
  }
  FUZZ_CHECK(!"the file never ended");
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes input{{reinterpret_cast<const char*>(data), size}};
  const std::uint8_t choice = input.byte();
  const std::string name = scratch_file_with(input.rest());
  FileChannels files;
  open_text_file(files, name, FileMode::reading, report_channel);
  FUZZ_CHECK(file_length(files, report_channel) == static_cast<long>(input.rest().size()));
  if (read_every_item(files, choice, input.rest().size())) {
    // The end of the file stays the end.
    try {
      read_file_item(files, report_channel, ItemKind::text);
      FUZZ_CHECK(!"an item after the end of the file");
    } catch (const Failure& failure) {
      FUZZ_CHECK(failure.message == "Input past end of file");
    }
  }
  return 0;
}
