#include "console/file_errors.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace {

struct NameParts {
  std::string folder;  // as typed, with its final "/"; empty for the current folder
  std::string leaf;
};

NameParts split_name(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash + 1), name.substr(slash + 1)};
}

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
  return true;
}

}  // namespace

std::string system_error_message(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
      return "Path not found";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Disk full";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case ENXIO:
    case EEXIST:
      return "Path/File access error";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return "Bad file name";
    case EMFILE:
    case ENFILE:
      return "Too many files";
    default:
      return "Device I/O error";
  }
}

std::string resolve_file_name(const std::string& name) {
  struct stat status {};
  if (name.empty() || lstat(name.c_str(), &status) == 0) return name;
  const NameParts parts = split_name(name);
  if (parts.leaf.empty()) return name;
  DIR* folder = opendir(parts.folder.empty() ? "." : parts.folder.c_str());
  if (folder == nullptr) return name;
  std::string found;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view entry_name = entry->d_name;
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
