#pragma once
// Shared libraries loaded when they are first needed (dlopen), so that a run which never needs
// one maps nothing of it, and their functions taken by name.
#include <filesystem>
#include <optional>
#include <string>

struct SharedLibrary {
  void* handle = nullptr;  // null when it could not be loaded
  std::string name;        // as errors name it: "libedit.so.2", "the window module"
  std::string error;       // why it cannot be used (not loaded, a function missing); empty when it can
};

// A function of a library: its symbol, and its address, of the type its header gives it, once
// taken.
template <typename Function>
struct LibraryFunction {
  const char* symbol = nullptr;
  Function call = nullptr;
};

// The functions taken from a library: all of them, or why not.
template <typename Functions>
struct LoadedFunctions {
  std::optional<Functions> functions;
  std::string error;
};

// Loads the library at file, a path or a shared name that the dynamic linker looks up in its
// usual places. It is never unloaded: what it set up lives until the program ends.
SharedLibrary load_shared_library(const std::string& file, const std::string& name);

// Loads one of the program's own modules (a shared library built with it, such as
// kestavo-window.so) from the first of: the folder of the running program, built_path (where
// the build put it). name is as errors name it ("the window module").
SharedLibrary load_program_module(const std::filesystem::path& built_path, const std::string& name);

// The address of the library's symbol of that name; null when it has none.
void* shared_library_symbol(const SharedLibrary& library, const char* symbol);

// Sets function to the library's function of that name; the first one missing is named in the
// library's error. Nothing is taken from a library that could not be loaded.
template <typename Function>
void take_function(SharedLibrary& library, const char* symbol, Function& function) {
  function = reinterpret_cast<Function>(shared_library_symbol(library, symbol));
  if (function == nullptr && library.error.empty())
    library.error = std::string("no ") + symbol + " in " + library.name;
}

// The functions taken when the library gave every one, else its error.
template <typename Functions>
LoadedFunctions<Functions> loaded_functions(const SharedLibrary& library, const Functions& functions) {
  if (!library.error.empty()) return {std::nullopt, library.error};
  return {functions, {}};
}

// The functions of Functions (each member a LibraryFunction that names its symbol) taken from
// the library.
template <typename Functions, typename... Members>
LoadedFunctions<Functions> functions_of(SharedLibrary library, Members Functions::*... members) {
  Functions functions;
  (take_function(library, (functions.*members).symbol, (functions.*members).call), ...);
  return loaded_functions(library, functions);
}

// The library at file (as load_shared_library) with each of the members of Functions (each a
// LibraryFunction that names its symbol) taken from it.
template <typename Functions, typename... Members>
LoadedFunctions<Functions> library_functions(const std::string& file, Members Functions::*... members) {
  return functions_of(load_shared_library(file, file), members...);
}
