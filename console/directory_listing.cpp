/*
 * Prints the current folder's path, its entries that match a pattern, laid out in columns, and the
 * free space. Names are filtered while the folder is read, then sorted, and only then written,
 * each padded to a multiple of 18 columns so that the entries line up. Matching and layout both
 * split a name at its last dot through split_at_extension(). An empty match is reported as a
 * failure, after the path line has been written.
 */
#include "console/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include "console/conversions.h"
#include "base/failure.h"
#include "console/file_errors.h"
#include "console/files.h"
#include "base/utf8.h"
#include "console/text_output.h"

namespace {

constexpr std::size_t name_part_width = 8;
constexpr std::size_t extension_width = 4;  // the dot and three letters
constexpr std::string_view folder_mark = "<DIR> ";
constexpr std::string_view file_mark = "      ";

struct NameParts {
  std::string_view name;
  std::string_view extension;  // without its dot
};

// Both parts are views into name, which must outlive them.
NameParts split_at_extension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A dot in first place starts no extension, so ".profile" is all name, while "a.tar.gz" splits
  // into "a.tar" and "gz".
  if (name == "." || name == ".." || dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool wildcard_match(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return text.empty();
  // The star either stands for nothing and is dropped, or swallows one character and stays in the
  // pattern to try again.
  if (pattern[0] == '*')
    return wildcard_match(text, pattern.substr(1)) ||
           (!text.empty() && wildcard_match(text.substr(1), pattern));
  if (text.empty()) return false;
  if (pattern[0] != '?' && pattern[0] != text[0]) return false;
  return wildcard_match(text.substr(1), pattern.substr(1));
}

std::string padded(std::string_view text, std::size_t width) {
  std::string result(text);
  const std::size_t length = character_count(text);
  if (length < width) result.append(width - length, ' ');
  return result;
}

struct FolderEntry {
  std::string name;
  bool is_folder = false;
};

std::vector<FolderEntry> matching_entries(std::string_view pattern) {
  DIR* folder = opendir(".");
  if (folder == nullptr) fail(system_error_message(errno), "listing the current folder");
  std::vector<FolderEntry> entries;
  while (const dirent* entry = readdir(folder)) {
    if (!name_matches_pattern(entry->d_name, pattern)) continue;
    struct stat status {};
    // stat() follows links, so a link to a folder is marked as a folder; an entry whose stat()
    // fails, such as a broken link, is still listed, as a file.
    const bool is_folder = stat(entry->d_name, &status) == 0 && S_ISDIR(status.st_mode);
    entries.push_back({entry->d_name, is_folder});
  }
  closedir(folder);
  // readdir() gives no particular order. The names compare byte by byte, so capitals come before
  // small letters.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

std::string current_folder_path() {
  char path[PATH_MAX];
  if (getcwd(path, sizeof path) == nullptr)
    fail(system_error_message(errno), "listing the current folder");
  return path;
}

unsigned long long free_bytes() {
  struct statvfs drive {};
  if (statvfs(".", &drive) != 0) fail(system_error_message(errno), "measuring the free space");
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize; it is widened first
  // so that the product does not overflow a narrower type.
  return static_cast<unsigned long long>(drive.f_bavail) * drive.f_frsize;
}

}  // namespace

bool name_matches_pattern(std::string_view name, std::string_view pattern) {
  // This copy must live until the end of the function, since the name parts below point into it.
  const std::string upper_name = upper_case(name);
  const std::string upper_pattern = upper_case(pattern);
  const std::size_t dot = upper_pattern.rfind('.');
  // A pattern with no dot is matched against the whole name, so "*" also finds "A.TXT". With a dot
  // the halves are matched apart: "*." finds only names with an empty extension, and "*.*" finds
  // those without one too, as a star can match nothing.
  if (dot == std::string::npos) return wildcard_match(upper_name, upper_pattern);
  const NameParts parts = split_at_extension(upper_name);
  return wildcard_match(parts.name, std::string_view(upper_pattern).substr(0, dot)) &&
         wildcard_match(parts.extension, std::string_view(upper_pattern).substr(dot + 1));
}

std::string directory_entry_text(std::string_view name, bool is_folder) {
  const NameParts parts = split_at_extension(name);
  std::string entry = padded(parts.name, name_part_width);
  entry += padded(parts.extension.empty() ? "" : "." + std::string(parts.extension),
                  extension_width);
  entry += is_folder ? folder_mark : file_mark;
  const std::size_t width = character_count(entry);
  // Rounds up to whole slots: a usual entry is 8 + 4 + 6 = 18 columns and takes one, while a
  // 12-character name with ".txt" makes 22 and takes (22 + 17) / 18 = 2, which is 36 columns.
  const std::size_t slots = (width + listing_entry_width - 1) / listing_entry_width;
  return padded(entry, slots * listing_entry_width);
}

void list_directory(Console& console, std::string_view pattern) {
  write_text(console, console_channel, current_folder_path(), ItemEnding::new_line);
  const std::vector<FolderEntry> entries = matching_entries(pattern);
  if (entries.empty()) fail("File not found", "listing " + std::string(pattern));
  for (const FolderEntry& entry : entries) {
    write_text(console, console_channel, directory_entry_text(entry.name, entry.is_folder),
               ItemEnding::same_line);
    // text_column counts from 1, so one less is the number of columns used. The row ends early
    // when one more entry would fill or pass the console's width.
    if (console.screen.text_column - 1 + listing_entry_width >= console_columns)
      write_text(console, console_channel, "", ItemEnding::new_line);
  }
  write_text(console, console_channel, "", ItemEnding::new_line);
  write_text(console, console_channel, " " + std::to_string(free_bytes()) + " Bytes free",
             ItemEnding::new_line);
}
