#include "base/shared_library.h"

#include <dlfcn.h>

SharedLibrary load_shared_library(const std::string& file, const std::string& name) {
  SharedLibrary library{dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL), name, {}};
  if (library.handle == nullptr) {
    const char* reason = dlerror();
    library.error = reason != nullptr ? reason : "cannot load " + file;
  }
  return library;
}

void* shared_library_symbol(const SharedLibrary& library, const char* symbol) {
  return library.handle != nullptr ? dlsym(library.handle, symbol) : nullptr;
}
