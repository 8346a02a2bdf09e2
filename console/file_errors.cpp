/*
 * Matches a typed name to a folder entry regardless of letter case, in its last part only, and
 * checks that a name's folder exists.
 */
#include "console/file_errors.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "console/conversions.h"

namespace {

struct NameParts {
  std::string folder;  // as typed, with its final "/"; empty for the current folder
  std::string leaf;
};

NameParts split_name(const std::string& name) {
  // Keeping the slash lets the parts be rejoined: "data/A.TXT" gives "data/" and "A.TXT".
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return upper_case(a) == upper_case(b);
}

}  // namespace

std::string resolve_file_name(const std::string& name) {
  struct stat status {};
  // lstat does not follow links, so a dangling link counts as existing and keeps its typed name.
  if (name.empty() || lstat(name.c_str(), &status) == 0) return name;
  const NameParts parts = split_name(name);
  if (parts.leaf.empty()) return name;
  DIR* folder = opendir(parts.folder.empty() ? "." : parts.folder.c_str());
  if (folder == nullptr) return name;
  std::string found;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view entry_name = entry->d_name;
    // readdir gives no set order, so the smallest match is kept: "Data.txt" wins over "data.txt".
    if (equal_ignoring_case(entry_name, parts.leaf) && (found.empty() || entry_name < found))
      found = entry_name;
  }
  closedir(folder);
  return found.empty() ? name : parts.folder + found;
}

bool folder_of_name_exists(const std::string& name) {
  const NameParts parts = split_name(name);
  struct stat status {};
  return stat(parts.folder.empty() ? "." : parts.folder.c_str(), &status) == 0 &&
         S_ISDIR(status.st_mode);
}
