// An interposing library (LD_PRELOAD) for the fault-injection tests: the Nth call of one kind
// that touches the test's folder fails with the chosen error, as a full disk, a full file table,
// a failing device or a signal would make it fail.
//
//   KESTAVO_FAULT_FOLDER  the folder, absolute; relative names count as inside it (the program
//                         runs there)
//   KESTAVO_FAULT_CALL    open, write, fsync, rename or close
//   KESTAVO_FAULT_AT      N, counted from 1 over the calls of that kind on the folder's files
//   KESTAVO_FAULT_ERROR   the errno value
//
// The Nth call then fails; it writes "kestavo-fault: <call> <N>" on standard error when it
// does, so that a test knows it reached N. ENOSPC on a write is a disk that fills: that write
// takes half its bytes (a short write) and every later write to the folder's files fails. A
// close that fails has still released its descriptor, as on Linux.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int tracked_descriptors = 1024;

struct Injection {
  bool read = false;
  const char* folder = nullptr;
  const char* call = nullptr;
  long at = 0;
  int error = 0;
  long calls = 0;             // of the chosen kind, on the folder's files
  bool disk_full = false;     // ENOSPC on a write has happened
  bool inside[tracked_descriptors] = {};  // descriptors open on the folder's files
};

Injection injection;

Injection& settings() {
  if (!injection.read) {
    injection.read = true;
    injection.folder = std::getenv("KESTAVO_FAULT_FOLDER");
    injection.call = std::getenv("KESTAVO_FAULT_CALL");
    const char* at = std::getenv("KESTAVO_FAULT_AT");
    const char* error = std::getenv("KESTAVO_FAULT_ERROR");
    injection.at = at != nullptr ? std::atol(at) : 0;
    injection.error = error != nullptr ? std::atoi(error) : 0;
  }
  return injection;
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool path_inside(const char* path) {
  const Injection& state = settings();
  if (path == nullptr || state.folder == nullptr) return false;
  if (path[0] != '/') return true;
  const std::size_t length = std::strlen(state.folder);
  return std::strncmp(path, state.folder, length) == 0 && path[length] == '/';
}

bool descriptor_inside(int descriptor) {
  return descriptor >= 0 && descriptor < tracked_descriptors && settings().inside[descriptor];
}

void note_descriptor(int descriptor, bool inside) {
  if (descriptor >= 0 && descriptor < tracked_descriptors) settings().inside[descriptor] = inside;
}

// Counts a call of the kind on the folder's files; true when this one is to fail.
bool fails_now(const char* call) {
  Injection& state = settings();
  if (state.call == nullptr || std::strcmp(state.call, call) != 0) return false;
  if (++state.calls != state.at) return false;
  char line[64];
  const int length = std::snprintf(line, sizeof line, "kestavo-fault: %s %ld\n", call, state.at);
  real<ssize_t (*)(int, const void*, size_t)>("write")(STDERR_FILENO, line,
                                                        static_cast<size_t>(length));
  return true;
}

int open_counted(int folder, const char* path, int flags, mode_t mode) {
  const bool inside = (folder == AT_FDCWD || path[0] == '/') && path_inside(path);
  if (inside && fails_now("open")) {
    errno = settings().error;
    return -1;
  }
  const int descriptor = real<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
  note_descriptor(descriptor, inside);
  return descriptor;
}

mode_t mode_argument(int flags, va_list& arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(AT_FDCWD, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_argument(flags, arguments);
  va_end(arguments);
  return open_counted(folder, path, flags, mode);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
  static const auto real_write = real<ssize_t (*)(int, const void*, size_t)>("write");
  if (!descriptor_inside(descriptor)) return real_write(descriptor, bytes, size);
  Injection& state = settings();
  if (state.disk_full) {
    errno = ENOSPC;
    return -1;
  }
  if (!fails_now("write")) return real_write(descriptor, bytes, size);
  if (state.error == ENOSPC && size > 1) {
    state.disk_full = true;
    return real_write(descriptor, bytes, size / 2);
  }
  errno = state.error;
  return -1;
}

int fsync(int descriptor) {
  if (descriptor_inside(descriptor) && fails_now("fsync")) {
    errno = settings().error;
    return -1;
  }
  return real<int (*)(int)>("fsync")(descriptor);
}

int rename(const char* from, const char* to) {
  if ((path_inside(from) || path_inside(to)) && fails_now("rename")) {
    errno = settings().error;
    return -1;
  }
  return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int close(int descriptor) {
  const bool inside = descriptor_inside(descriptor);
  note_descriptor(descriptor, false);
  const int result = real<int (*)(int)>("close")(descriptor);
  if (inside && fails_now("close")) {
    errno = settings().error;
    return -1;
  }
  return result;
}

}  // extern "C"
