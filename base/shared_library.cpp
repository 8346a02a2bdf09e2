/*
 * Opens shared libraries and looks up their symbols, reporting trouble in the returned value's
 * error text.
 */
#include "base/shared_library.h"

#include <dlfcn.h>

#include <vector>

SharedLibrary load_shared_library(const std::string& file, const std::string& name) {
  // RTLD_NOW resolves the library's functions here, so a missing one fails the load and not a
  // later call.
  SharedLibrary library{dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL), name, {}};
  if (library.handle == nullptr) {
    // dlerror() clears its message when read, so it is called once and kept.
    const char* reason = dlerror();
    library.error = reason != nullptr ? reason : "cannot load " + file;
  }
  return library;
}

SharedLibrary load_program_module(const std::filesystem::path& built_path, const std::string& name) {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) places.push_back(program.parent_path() / built_path.filename());
  places.push_back(built_path);
  // The first file that exists decides: if it fails to load, the next place is not tried.
  for (const std::filesystem::path& place : places)
    if (std::filesystem::exists(place, error)) return load_shared_library(place.string(), name);
  return {nullptr, name,
          name + " " + built_path.filename().string() + " is neither beside the program nor in " +
              built_path.parent_path().string()};
}

void* shared_library_symbol(const SharedLibrary& library, const char* symbol) {
  return library.handle != nullptr ? dlsym(library.handle, symbol) : nullptr;
}
