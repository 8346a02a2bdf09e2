#pragma once
// A symbolic link planted by another user in a world-writable sticky folder, as an attacker
// would plant one in /tmp: the folder, and the link made by the user `nobody`.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A world-writable sticky folder of its own, such as /tmp, removed at the end.
struct SharedStickyFolder {
  SharedStickyFolder() {
    std::string name = "/tmp/kestavo-sticky-XXXXXX";
    if (mkdtemp(name.data()) != nullptr && chmod(name.c_str(), 01777) == 0) path = name;
  }
  ~SharedStickyFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  SharedStickyFolder(const SharedStickyFolder&) = delete;
  SharedStickyFolder& operator=(const SharedStickyFolder&) = delete;
  std::filesystem::path path;
};

// Makes the link as the user `nobody` (65534) in a child process; true when it was made.
inline bool plant_link_as_nobody(const std::filesystem::path& target, const std::filesystem::path& link) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0) _exit(2);
    _exit(symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

