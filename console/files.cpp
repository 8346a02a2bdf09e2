#include "console/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include "base/failure.h"
#include "base/utf8.h"
#include "console/conversions.h"
#include "console/file_errors.h"
#include "console/file_replacing.h"
#include "platform/terminal.h"

namespace {

constexpr std::size_t write_buffer_limit = 8192;  // bytes kept before they go to the file
constexpr std::size_t read_chunk = 65536;   // bytes read from the file at a time
constexpr std::size_t longest_item = 255;   // characters of one item read from a file
constexpr char end_of_file_mark = 0x1A;     // Ctrl-Z ends a text file
constexpr char carriage_return = '\r';
constexpr char line_feed = '\n';
constexpr char quote = '"';
constexpr char item_separator = ',';


bool valid_channel(int channel) { return channel >= 1 && channel <= highest_channel; }

FileChannel& open_channel(FileChannels& files, int channel, std::string_view operation) {
  if (!valid_channel(channel) || !files.open[channel])
    fail("Bad file name or number", std::string(operation) + " channel " + std::to_string(channel));
  return *files.open[channel];
}

std::string where_on(const FileChannel& channel, std::string_view operation) {
  return std::string(operation) + " " + channel.name;
}

void send_pending_bytes(FileChannel& channel) {
  const int error = write_whole_lines(channel.descriptor, channel.pending, channel.whole_lines,
                                      [&] { check_interrupt(where_on(channel, "writing")); });
  if (error != 0) {
    channel.pending.clear();  // what could not be written is reported, not tried again
    fail(system_error_message(error), where_on(channel, "writing"));
  }
  channel.written += static_cast<long>(channel.pending.size());
  if (const std::size_t line_end = channel.pending.rfind(line_feed); line_end != std::string::npos)
    channel.whole_lines = channel.written - static_cast<long>(channel.pending.size() - line_end - 1);
  channel.pending.clear();
}

// Sends the pending bytes up to the last line end, so that a file cut short by the end of the
// program holds whole lines only; the rest waits for its line end.
void send_whole_lines(FileChannel& channel) {
  const std::size_t last_line_end = channel.pending.rfind(line_feed);
  if (last_line_end == std::string::npos) return;
  std::string rest = channel.pending.substr(last_line_end + 1);
  channel.pending.resize(last_line_end + 1);
  send_pending_bytes(channel);
  channel.pending = std::move(rest);
}

// Flushes a written file to the disk and closes it, and a replacing file takes its target's
// place; the channel is closed whatever happens, and a new file that cannot take the place is
// removed.
void close_channel(FileChannels& files, int number) {
  FileChannel channel = std::move(*files.open[number]);
  files.open[number].reset();
  std::optional<Failure> failure;
  int error = 0;
  if (channel.mode == FileMode::writing) {
    try {
      send_pending_bytes(channel);
    } catch (const Failure& written) {
      failure = written;
    }
    if (!failure) error = flush_to_disk(channel.descriptor);
  }
  // Closing a file that was only read loses nothing, whatever close() says.
  if (close(channel.descriptor) != 0 && channel.mode == FileMode::writing && error == 0 &&
      !failure && errno != EINTR)
    error = errno;
  if (!failure && error == 0) error = commit_replacement(channel.replacing);
  if (failure || error != 0) discard_replacement(channel.replacing);
  if (failure) throw *failure;
  if (error != 0) fail(system_error_message(error), where_on(channel, "closing"));
}

bool is_bad_name(const std::string& name) {
  return name.empty() || name.find('\0') != std::string::npos;
}

// The message when a file cannot be opened: for a missing file, whether its folder is there.
std::string open_failure_message(int error, const std::string& name, FileMode mode) {
  if (error == ENOENT && mode == FileMode::reading && folder_of_name_exists(name))
    return "File not found";
  return system_error_message(error);
}

std::string where_opening(const std::string& name, FileMode mode) {
  return "opening " + name + (mode == FileMode::reading ? " for reading" : " for writing");
}

int open_descriptor(const std::string& name, const std::string& path, FileMode mode) {
  const std::string where = where_opening(name, mode);
  // Non-blocking, so that a pipe without a writer or reader cannot hang the program.
  const int flags = mode == FileMode::reading ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
  int descriptor = -1;
  do {
    descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) fail(open_failure_message(errno, name, mode), where);
  struct stat status {};
  int error = 0;
  if (fstat(descriptor, &status) != 0)
    error = errno;
  else if (S_ISDIR(status.st_mode))
    error = EISDIR;
  else if (!S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode))
    error = EACCES;  // a pipe or a socket is no text file
  if (error == 0 && fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
    error = errno;
  if (error != 0) {
    close(descriptor);
    fail(system_error_message(error), where);
  }
  return descriptor;
}

// Reading: the next byte of the file, or nothing at its end (physical or Ctrl-Z).
std::optional<char> peek_byte(FileChannel& channel) {
  if (channel.read_position == channel.pending.size() && !channel.physical_end) {
    channel.pending.clear();
    channel.read_position = 0;
    char chunk[read_chunk];
    ssize_t count = 0;
    do {  // Ctrl-C or an ending signal ends a read that waits
      count = read(channel.descriptor, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) check_interrupt(where_on(channel, "reading"));
    } while (count < 0 && errno == EINTR);
    if (count < 0) fail(system_error_message(errno), where_on(channel, "reading"));
    if (count == 0) channel.physical_end = true;
    channel.pending.assign(chunk, static_cast<std::size_t>(count));
  }
  if (channel.read_position == channel.pending.size()) return std::nullopt;
  const char byte = channel.pending[channel.read_position];
  if (byte == end_of_file_mark) return std::nullopt;
  return byte;
}

void pass_byte(FileChannel& channel) { ++channel.read_position; }

// Passes over a line end: CR with the LF right after it, or a lone LF.
void pass_line_end(FileChannel& channel) {
  const std::optional<char> byte = peek_byte(channel);
  if (byte == carriage_return) {
    pass_byte(channel);
    if (peek_byte(channel) == line_feed) pass_byte(channel);
  } else if (byte == line_feed) {
    pass_byte(channel);
  }
}

// A text item as it is read: its bytes and how many UTF-8 characters they hold.
struct ItemText {
  std::string bytes;
  std::size_t characters = 0;
};

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Appends a byte; more than 255 characters fail when the 256th begins. A character begins at
// every byte that does not continue one, and at the item's first byte whatever it is.
void add_item_byte(FileChannel& channel, ItemText& item, char byte) {
  const bool continues = continues_character(byte);
  if (!continues || item.bytes.empty()) ++item.characters;
  item.bytes += byte;
  if (!continues && item.characters > longest_item)
    fail("Line buffer overflow", where_on(channel, "reading"));
}

// Passes over the next byte of a text item, a whole line end at once; true when that byte ended
// the item (a comma, CR LF as the program writes it, or a lone LF as a Linux editor writes it).
bool passed_item_end(FileChannel& channel, char byte) {
  if (byte == carriage_return || byte == line_feed) {
    pass_line_end(channel);
    return true;
  }
  pass_byte(channel);
  return byte == item_separator;
}

// A quoted text runs to the next quote, line ends included; what follows it up to the comma
// or line end is passed over.
std::string read_quoted_text(FileChannel& channel) {
  ItemText item;
  pass_byte(channel);
  for (std::optional<char> byte = peek_byte(channel); byte && *byte != quote;
       byte = peek_byte(channel)) {
    add_item_byte(channel, item, *byte);
    pass_byte(channel);
  }
  if (peek_byte(channel) == quote) pass_byte(channel);
  for (std::optional<char> byte = peek_byte(channel); byte; byte = peek_byte(channel))
    if (passed_item_end(channel, *byte)) break;
  return item.bytes;
}

// Any other text runs to the next comma or line end.
std::string read_plain_text(FileChannel& channel) {
  ItemText item;
  for (std::optional<char> byte = peek_byte(channel); byte; byte = peek_byte(channel)) {
    if (passed_item_end(channel, *byte)) break;
    add_item_byte(channel, item, *byte);
  }
  return item.bytes;
}

// A number runs to the next comma, blank or line end.
std::string read_number_text(FileChannel& channel) {
  ItemText item;
  for (std::optional<char> byte = peek_byte(channel);
       byte && *byte != item_separator && *byte != ' ' && *byte != carriage_return &&
       *byte != line_feed;
       byte = peek_byte(channel)) {
    add_item_byte(channel, item, *byte);
    pass_byte(channel);
  }
  while (peek_byte(channel) == ' ') pass_byte(channel);
  if (peek_byte(channel) == item_separator)
    pass_byte(channel);
  else
    pass_line_end(channel);
  return item.bytes;
}

std::string without_edge_blanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The file a name reaches through its links; a link that may not be followed, or a loop, fails.
std::string followed_path(const std::string& name, const std::string& path, FileMode mode) {
  const FollowedName followed = follow_links(path);
  if (followed.error != 0) fail(system_error_message(followed.error), where_opening(name, mode));
  return followed.path;
}

}  // namespace

void open_text_file(FileChannels& files, const std::string& name, FileMode mode, int channel) {
  if (!valid_channel(channel))
    fail("Bad file name or number", "opening " + name + " on channel " + std::to_string(channel));
  if (files.open[channel]) fail("File already open", "opening " + name);
  if (is_bad_name(name)) fail("Bad file name", where_opening(name, mode));
  const std::string path = followed_path(name, resolve_file_name(name), mode);
  FileChannel opened;
  opened.mode = mode == FileMode::reading ? FileMode::reading : FileMode::writing;
  opened.name = name;
  if (mode == FileMode::replacing) {
    opened.replacing = open_replacing(path, where_opening(name, mode));
    opened.descriptor = opened.replacing.descriptor;
  } else {
    opened.descriptor = open_descriptor(name, path, mode);
  }
  files.open[channel] = std::move(opened);
}

void abandon_replaced_files(FileChannels& files) {
  for (std::optional<FileChannel>& channel : files.open) {
    if (!channel || channel->replacing.temporary_path.empty()) continue;
    close(channel->descriptor);
    discard_replacement(channel->replacing);
    channel.reset();
  }
}

void close_file(FileChannels& files, int channel) {
  if (valid_channel(channel) && files.open[channel]) close_channel(files, channel);
}

void close_all_files(FileChannels& files) {
  std::optional<Failure> first_failure;
  for (int channel = 1; channel <= highest_channel; ++channel) {
    try {
      close_file(files, channel);
    } catch (const Failure& failure) {
      if (!first_failure) first_failure = failure;
    }
  }
  if (first_failure) throw *first_failure;
}

ReplyItem read_file_item(FileChannels& files, int channel_number, ItemKind kind) {
  FileChannel& channel = open_channel(files, channel_number, "reading");
  if (channel.mode != FileMode::reading)
    fail("Input past end of file", where_on(channel, "reading"));
  while (peek_byte(channel) == ' ') pass_byte(channel);
  if (!peek_byte(channel)) fail("Input past end of file", where_on(channel, "reading"));
  if (kind == ItemKind::number) return {"", number_from_text(read_number_text(channel))};
  const std::string text =
      peek_byte(channel) == quote ? read_quoted_text(channel) : read_plain_text(channel);
  return {without_edge_blanks(text)};
}

long file_length(FileChannels& files, int channel_number) {
  FileChannel& channel = open_channel(files, channel_number, "measuring");
  if (channel.mode == FileMode::writing)
    return channel.written + static_cast<long>(channel.pending.size());
  struct stat status {};
  if (fstat(channel.descriptor, &status) != 0)
    fail(system_error_message(errno), where_on(channel, "measuring"));
  return static_cast<long>(status.st_size);
}

void write_channel_bytes(FileChannels& files, int channel_number, std::string_view bytes) {
  FileChannel& channel = open_channel(files, channel_number, "writing to");
  if (channel.mode != FileMode::writing) fail("Bad file mode", where_on(channel, "writing"));
  channel.pending += bytes;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t line_end = bytes.find(line_feed, start);
    if (line_end == std::string_view::npos) {
      channel.column += static_cast<int>(character_count(bytes.substr(start)));
      break;
    }
    channel.column = 0;
    start = line_end + 1;
  }
  if (channel.pending.size() >= write_buffer_limit) send_whole_lines(channel);
}

int channel_column(FileChannels& files, int channel_number) {
  return open_channel(files, channel_number, "writing to").column;
}

FileChannels::~FileChannels() {
  abandon_replaced_files(*this);
  try {
    close_all_files(*this);
  } catch (...) {  // a table that ends no longer reports, nor takes a Ctrl-C
  }
}
