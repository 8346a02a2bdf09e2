#pragma once
// The system's messages for the errors the file system reports. Header-only, so that the
// graphics library, which the console builds on, gives the same messages when it saves an
// image without linking the console.
#include <cerrno>
#include <string>

// The message for an errno value: "Disk full", "Path/File access error", "Bad file name", ...
inline std::string system_error_message(int error_number) {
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
