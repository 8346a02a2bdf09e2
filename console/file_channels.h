#pragma once
// The table of numbered file channels that the console owns; console/files.h works on it.
#include <array>
#include <optional>
#include <string>

#include "console/file_replacing.h"

// reading; writing (the file is emptied at once); replacing: written to a new file in the same
// folder that takes the name's place when the channel is closed, so that an earlier file stays
// as it was until then (a device is written directly; console/file_replacing.h has the rules
// for links). In every mode a link planted in a shared sticky folder is not followed.
enum class FileMode { reading, writing, replacing };

constexpr int report_channel = 1;
constexpr int site_channel = 2;
constexpr int highest_channel = 15;  // channels 1 to 15

// One open channel.
struct FileChannel {
  FileMode mode = FileMode::reading;  // replacing is held as writing, with `replacing` below
  int descriptor = -1;
  std::string name;            // as typed, for the messages
  ReplacingFile replacing;     // replacing: the new file and the one it replaces
  std::string pending;         // writing: bytes not yet in the file; reading: bytes not yet read
  std::size_t read_position = 0;
  bool physical_end = false;   // reading: the file has no more bytes
  long written = 0;            // writing: bytes already in the file
  long whole_lines = 0;        // writing: bytes already in the file up to its last line end
  int column = 0;              // writing: characters since the last line end
};

// The channel table, owned by the console. When it ends, the files still open for replacing are
// given up (the earlier files stay) and the others are closed, their failures no longer reported.
struct FileChannels {
  std::array<std::optional<FileChannel>, highest_channel + 1> open;  // index 0 is the console's
  FileChannels() = default;
  ~FileChannels();
  FileChannels(const FileChannels&) = delete;
  FileChannels& operator=(const FileChannels&) = delete;
};
