#include "console/file_replacing.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include "base/failure.h"
#include "base/system_messages.h"
#include "platform/terminal.h"

namespace {

constexpr int most_links_followed = 40;  // as the kernel's path walk
constexpr std::size_t copy_chunk = 65536;  // bytes copied at a time into a hard-linked target
constexpr mode_t private_mode = 0600;     // a temporary file until it carries the target's mode
constexpr mode_t new_file_mode = 0666;    // as a created file, less the umask
constexpr std::string_view temporary_prefix = ".kestavo-";
constexpr std::string_view temporary_suffix = ".tmp";
constexpr pid_t largest_process_number = 4194304;  // the kernel's pid_max limit on 64 bits

// The temporary files in use, kept where a signal handler can remove them: fixed arrays and
// flags only. A slot per channel is enough. The flags sit together, apart from the names, so
// that a look through them touches one page and not one a slot.
constexpr int temporary_slots = 16;
volatile sig_atomic_t temporary_in_use[temporary_slots] = {};
char temporary_paths[temporary_slots][PATH_MAX] = {};

// The handler's cleanup: removes every temporary file still in use (async-signal-safe).
extern "C" void remove_temporary_files_at_once() {
  for (int slot = 0; slot < temporary_slots; ++slot)
    if (temporary_in_use[slot] != 0) unlink(temporary_paths[slot]);
}

void remember_temporary(const std::string& path) {
  static bool cleanup_set = false;
  if (!cleanup_set) set_ending_signal_cleanup(remove_temporary_files_at_once);
  cleanup_set = true;
  if (path.size() >= PATH_MAX) return;  // the name could not have been created
  for (int slot = 0; slot < temporary_slots; ++slot) {
    if (temporary_in_use[slot] != 0) continue;
    std::memcpy(temporary_paths[slot], path.c_str(), path.size() + 1);
    temporary_in_use[slot] = 1;
    return;
  }
}

void forget_temporary(const std::string& path) {
  for (int slot = 0; slot < temporary_slots; ++slot)
    if (temporary_in_use[slot] != 0 && path == temporary_paths[slot]) temporary_in_use[slot] = 0;
}

// The folder part of a path, with its final "/"; empty for the current folder.
std::string folder_part(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string folder_or_current(const std::string& path) {
  const std::string folder = folder_part(path);
  return folder.empty() ? "." : folder;
}

// The kernel's protected_symlinks rule for a link: followed unless it lies in a sticky,
// world-writable folder and is owned by neither that folder's owner nor the effective user.
bool may_follow(const std::string& link_path, const struct stat& link) {
  struct stat folder {};
  if (stat(folder_or_current(link_path).c_str(), &folder) != 0) return true;
  const bool shared_sticky = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared_sticky || link.st_uid == folder.st_uid || link.st_uid == geteuid();
}

// The process number of a temporary file's name of our pattern, or 0.
pid_t process_of_temporary(std::string_view name) {
  if (name.substr(0, temporary_prefix.size()) != temporary_prefix) return 0;
  if (name.size() < temporary_suffix.size() ||
      name.substr(name.size() - temporary_suffix.size()) != temporary_suffix)
    return 0;
  name.remove_prefix(temporary_prefix.size());
  name.remove_suffix(temporary_suffix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
  pid_t process = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i == dash) continue;
    if (name[i] < '0' || name[i] > '9') return 0;
    if (i < dash) process = process * 10 + (name[i] - '0');
    if (process > largest_process_number) return 0;
  }
  return process;
}

// Removes temporary files of our pattern in the folder whose process no longer exists (left
// by SIGKILL or a power cut).
void remove_stale_temporaries(const std::string& folder_path) {
  const std::string folder = folder_or_current(folder_path);
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = readdir(entries)) {
    const pid_t process = process_of_temporary(entry->d_name);
    if (process == 0 || process == getpid()) continue;
    if (kill(process, 0) != 0 && errno == ESRCH)
      unlink((folder_part(folder_path) + entry->d_name).c_str());
  }
  closedir(entries);
}

// Creates a new file beside the path that no one else uses: its descriptor, its name in
// `name`; -1 with errno set when the folder takes no new file.
int create_temporary_beside(const std::string& path, mode_t mode, std::string& name) {
  static unsigned serial = 0;
  for (;;) {
    name = folder_part(path) + std::string(temporary_prefix) + std::to_string(getpid()) + "-" +
           std::to_string(++serial) + std::string(temporary_suffix);
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor >= 0) return descriptor;
    if (errno != EEXIST && errno != EINTR) return -1;
  }
}

// The target's owner and group where this user may give them (root, or a group of the user's),
// then its mode: after the owner, which clears the set-id bits.
void take_owner_and_mode(int descriptor, const struct stat& target) {
  if (fchown(descriptor, target.st_uid, target.st_gid) != 0)
    (void)fchown(descriptor, static_cast<uid_t>(-1), target.st_gid);
  (void)fchmod(descriptor, target.st_mode & 07777);
}

int open_device(const std::string& path) {
  for (;;) {
    // Non-blocking for the open, so that a device that waits cannot hang the program.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0) {
      fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
      return descriptor;
    }
    if (errno != EINTR) return -1;
  }
}

int retried_rename(const std::string& from, const std::string& to) {
  while (rename(from.c_str(), to.c_str()) != 0)
    if (errno != EINTR) return errno;
  return 0;
}

// Makes room for the new length in the target without changing a byte of it, so that a full
// disk is found before the target is touched; 0 also where the file system cannot say.
int room_for(int target, off_t length) {
  if (length == 0 || fallocate(target, FALLOC_FL_KEEP_SIZE, 0, length) == 0) return 0;
  return errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EIO ? errno : 0;
}

// Copies the complete temporary file into the hard-linked target, so that every name of the
// target sees the new text: room is made first, then the target is written over from its start
// and cut to the new length; cut back to whole lines if it fails on the way.
int copy_into(const std::string& from, const std::string& to) {
  const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return errno;
  const int target = open(to.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  struct stat complete {};
  int error = target < 0 || fstat(source, &complete) != 0 ? errno : 0;
  if (error == 0) error = room_for(target, complete.st_size);
  char chunk[copy_chunk];
  for (long offset = 0, whole_lines = 0; error == 0;) {
    const ssize_t count = read(source, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count < 0) error = errno;
      break;
    }
    const std::string_view bytes{chunk, static_cast<std::size_t>(count)};
    error = write_whole_lines(target, bytes, whole_lines, [] {});
    if (const std::size_t line_end = bytes.rfind('\n'); line_end != std::string_view::npos)
      whole_lines = offset + static_cast<long>(line_end) + 1;
    offset += count;
  }
  if (error == 0 && ftruncate(target, complete.st_size) != 0) error = errno;
  if (error == 0) error = flush_to_disk(target);
  if (target >= 0 && close(target) != 0 && error == 0 && errno != EINTR) error = errno;
  close(source);
  return error;
}

}  // namespace

FollowedName follow_links(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed <= most_links_followed; ++followed) {
    struct stat link {};
    if (lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {current, 0};
    if (!may_follow(current, link)) return {current, EACCES};
    char target[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), target, sizeof target);
    if (length < 0) return {current, errno};
    if (static_cast<std::size_t>(length) == sizeof target) return {current, ENAMETOOLONG};
    const std::string target_text(target, static_cast<std::size_t>(length));
    std::string next = target_text.front() == '/' ? target_text : folder_part(current) + target_text;
    // A link of /proc (/dev/stdout to a pipe) names no path: the link itself is the name.
    struct stat reached {};
    if (lstat(next.c_str(), &reached) != 0 && errno == ENOENT && stat(current.c_str(), &reached) == 0)
      return {current, 0};
    current = std::move(next);
  }
  return {current, ELOOP};
}

ReplacingFile open_replacing(const std::string& path, const std::string& where) {
  ReplacingFile file;
  file.target_path = path;
  struct stat target {};
  const bool exists = lstat(path.c_str(), &target) == 0;
  if (!exists && errno != ENOENT) fail(system_error_message(errno), where);
  if (exists && S_ISDIR(target.st_mode)) fail(system_error_message(EISDIR), where);
  if (exists && (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))) {
    file.descriptor = open_device(path);
    if (file.descriptor < 0) fail(system_error_message(errno), where);
    return file;
  }
  if (exists && !S_ISREG(target.st_mode))
    fail(system_error_message(EACCES), where);  // a pipe or a socket is no text file
  if (exists && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
    fail(system_error_message(errno), where);
  remove_stale_temporaries(path);
  const int descriptor =
      create_temporary_beside(path, exists ? private_mode : new_file_mode, file.temporary_path);
  if (descriptor < 0) fail(system_error_message(errno), where);
  remember_temporary(file.temporary_path);
  file.descriptor = descriptor;
  file.copy_into_target = exists && target.st_nlink > 1;
  if (exists && !file.copy_into_target) take_owner_and_mode(descriptor, target);
  return file;
}

int commit_replacement(const ReplacingFile& file) {
  if (file.temporary_path.empty()) return 0;
  const int error = file.copy_into_target ? copy_into(file.temporary_path, file.target_path)
                                          : retried_rename(file.temporary_path, file.target_path);
  if (error != 0) return error;
  if (file.copy_into_target) unlink(file.temporary_path.c_str());
  forget_temporary(file.temporary_path);
  return 0;
}

void discard_replacement(const ReplacingFile& file) {
  if (file.temporary_path.empty()) return;
  unlink(file.temporary_path.c_str());
  forget_temporary(file.temporary_path);
}

int flush_to_disk(int descriptor) {
  while (fsync(descriptor) != 0)
    if (errno != EINTR) return errno == EINVAL || errno == EROFS ? 0 : errno;
  return 0;
}

int write_whole_lines(int descriptor, std::string_view bytes, long whole_lines,
                      const std::function<void()>& on_interrupted) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t count = write(descriptor, bytes.data() + sent, bytes.size() - sent);
    if (count < 0 && errno == EINTR) {  // Ctrl-C or an ending signal ends a write that waits
      on_interrupted();
      continue;
    }
    if (count <= 0) {
      const int error = count < 0 ? errno : ENOSPC;
      const std::size_t line_end = bytes.substr(0, sent).rfind('\n');
      struct stat status {};
      const off_t position = lseek(descriptor, 0, SEEK_CUR);
      if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && position >= 0)
        (void)ftruncate(descriptor, line_end == std::string_view::npos
                                        ? whole_lines
                                        : position - static_cast<off_t>(sent - line_end - 1));
      return error;
    }
    sent += static_cast<std::size_t>(count);
  }
  return 0;
}
