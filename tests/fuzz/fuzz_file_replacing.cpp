// Files opened, written, closed and given up in any order, on a folder of plain files, hard
// links, symbolic links (to a file, to a new name, to themselves, to a device) and a folder,
// with the file size limited so that writes come out short and closes fail. After every step:
// a close that succeeded leaves exactly what was written, one that failed or a run given up
// leaves the earlier file byte for byte, a file written directly keeps whole lines only, and
// no temporary file is ever left once its channel is closed.
//
// The first byte chooses the file size limit (0: none, else 23 bytes per step); then each
// step is a byte: the low three bits the operation, the rest its argument, text bytes following
// a write.
#include <signal.h>
#include <sys/resource.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "console/files.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string earlier = "earlier line\r\n";
constexpr rlim_t limit_step = 23;  // bytes of the file size limit per step of the first byte

// The names a step may open, and the file each one reaches (empty: none to check).
struct Name {
  const char* name;
  const char* reaches;
  bool device = false;
};
constexpr Name names[] = {
    {"PLAIN.TWI", "PLAIN.TWI"},      {"LINKED.TWI", "LINKED.TWI"}, {"LINK.TWI", "sub/TARGET.TWI"},
    {"DANGLING.TWI", "sub/NEW.TWI"}, {"LOOP.TWI", ""},             {"NULL.TWI", "", true},
    {"sub", ""},                     {"sub/missing/X.TWI", ""},
};
constexpr int name_count = sizeof names / sizeof names[0];

// The folder of fixed files, made again for every input.
std::filesystem::path fresh_folder() {
  static const ScratchFolder scratch;
  const std::filesystem::path folder = scratch.path / "files";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "sub");
  const auto write = [](const std::filesystem::path& path) {
    std::ofstream(path, std::ios::binary) << earlier;
  };
  write(folder / "PLAIN.TWI");
  write(folder / "LINKED.TWI");
  std::filesystem::create_hard_link(folder / "LINKED.TWI", folder / "OTHER.TWI");
  write(folder / "sub" / "TARGET.TWI");
  std::filesystem::create_symlink("sub/TARGET.TWI", folder / "LINK.TWI");
  std::filesystem::create_symlink("sub/NEW.TWI", folder / "DANGLING.TWI");
  std::filesystem::create_symlink("LOOP.TWI", folder / "LOOP.TWI");
  std::filesystem::create_symlink("/dev/null", folder / "NULL.TWI");
  return folder;
}

std::optional<std::string> bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a step's channel holds: the file it reaches, what that held, what was written.
struct OpenFile {
  FileMode mode;
  bool device = false;            // written directly, never given up
  std::filesystem::path target;   // the file it reaches, kept to tell channels that share one
  std::filesystem::path reaches;  // empty: not checked (a device, a write that failed, a file
                                  // that two channels reach)
  std::optional<std::string> before;
  std::string written;
};

bool temporary_file_left(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".kestavo-")) return true;
  return false;
}

// A closed channel's file: complete after a close that succeeded; after a failure or giving up,
// as it was when replacing, whole lines of what was written when written directly.
void check_closed(const OpenFile& file, bool closed_well) {
  if (file.reaches.empty() || file.mode == FileMode::reading) return;
  const std::optional<std::string> now = bytes_of(file.reaches);
  if (closed_well) {
    FUZZ_CHECK(now == file.written);
  } else if (file.mode == FileMode::replacing) {
    FUZZ_CHECK(now == file.before);
  } else {
    FUZZ_CHECK(now && file.written.starts_with(*now));
    FUZZ_CHECK(now->empty() || now->back() == '\n');
  }
}

// The file size limit, and no SIGXFSZ, while an input runs.
struct SizeLimit {
  explicit SizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    if (bytes == 0) return;
    const rlimit limit{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
  rlimit saved{};
};

const std::initializer_list<std::string_view> expected_failures = {
    "Disk full",         "Path/File access error", "Path not found",         "File not found",
    "File already open", "Bad file mode",          "Bad file name or number"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes input{{reinterpret_cast<const char*>(data), size}};
  const std::filesystem::path folder = fresh_folder();
  const SizeLimit limit(input.byte() * limit_step);
  FileChannels files;
  std::map<int, OpenFile> open_files;
  for (int step = 0; step < 64 && !input.rest().empty(); ++step) {
    const std::uint8_t choice = input.byte();
    const int channel = 1 + ((choice >> 3) & 1);
    try {
      switch (choice & 7) {
        case 0:
        case 1: {  // open
          const Name& name = names[(choice >> 4) % name_count];
          const FileMode mode = (choice & 1) != 0 ? FileMode::replacing
                                : (choice & 0x80) != 0 ? FileMode::reading
                                                       : FileMode::writing;
          OpenFile file{mode, name.device, "", "", std::nullopt, ""};
          if (*name.reaches != '\0') file.target = file.reaches = folder / name.reaches;
          if (!file.reaches.empty()) file.before = bytes_of(file.reaches);
          open_text_file(files, (folder / name.name).string(), mode, channel);
          // A file that two open channels reach is followed by neither, even when one of them
          // no longer follows it.
          for (auto& [other_channel, other] : open_files)
            if (!file.target.empty() && other.target == file.target)
              other.reaches = file.reaches = "";
          open_files[channel] = file;
          break;
        }
        case 2:
        case 3: {  // write text
          const std::size_t length = choice >> 4;
          const std::string text{input.rest().substr(0, length)};
          input.bytes.remove_prefix(text.size());
          if (open_files.count(channel) != 0) open_files[channel].written += text;
          write_channel_bytes(files, channel, text);
          break;
        }
        case 4:
        case 5: {  // close
          const auto file = open_files.find(channel);
          const std::optional<OpenFile> closing =
              file == open_files.end() ? std::nullopt : std::optional<OpenFile>(file->second);
          if (file != open_files.end()) open_files.erase(file);
          bool closed_well = false;
          try {
            close_file(files, channel);
            closed_well = true;
          } catch (const Failure& failure) {
            expect_failure(failure, expected_failures);
          }
          if (closing) check_closed(*closing, closed_well);
          break;
        }
        case 6: {  // a run given up
          abandon_replaced_files(files);
          for (auto file = open_files.begin(); file != open_files.end();) {
            if (file->second.mode != FileMode::replacing || file->second.device) {
              ++file;
              continue;
            }
            check_closed(file->second, false);
            file = open_files.erase(file);
          }
          break;
        }
        default:  // every channel closed
          try {
            close_all_files(files);
          } catch (const Failure& failure) {
            expect_failure(failure, expected_failures);
          }
          open_files.clear();
          break;
      }
    } catch (const Failure& failure) {
      expect_failure(failure, expected_failures);
      if (((choice & 7) == 2 || (choice & 7) == 3) && open_files.count(channel) != 0)
        open_files[channel].reaches = "";  // what a failed write left is not followed
    }
    if (open_files.empty()) FUZZ_CHECK(!temporary_file_left(folder));
  }
  abandon_replaced_files(files);
  try {
    close_all_files(files);
  } catch (const Failure& failure) {
    expect_failure(failure, expected_failures);
  }
  FUZZ_CHECK(!temporary_file_left(folder));
  return 0;
}
