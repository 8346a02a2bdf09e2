#include "platform/window_module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

// Where the build put the module (a compile definition of this file).
const std::filesystem::path built_module_path = KESTAVO_WINDOW_MODULE_PATH;

struct LoadedModule {
  std::optional<WindowModule> module;
  std::string error;
};

std::vector<std::filesystem::path> module_places() {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) places.push_back(program.parent_path() / built_module_path.filename());
  places.push_back(built_module_path);
  return places;
}

// The entry point of that name; the first one missing is named in error.
template <typename Function>
void resolve(void* library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr && error.empty()) error = std::string("no ") + name + " in the window module";
}

LoadedModule load_module() {
  LoadedModule loaded;
  std::error_code missing;
  std::filesystem::path found;
  for (const std::filesystem::path& place : module_places())
    if (std::filesystem::exists(place, missing)) {
      found = place;
      break;
    }
  if (found.empty()) {
    loaded.error = "the window module " + built_module_path.filename().string() +
                   " is neither beside the program nor in " + built_module_path.parent_path().string();
    return loaded;
  }
  // Never closed: SDL keeps threads and libraries of its own until the program ends.
  void* library = dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    loaded.error = reason != nullptr ? reason : "cannot load " + found.string();
    return loaded;
  }
  WindowModule module;
  resolve(library, "kestavo_window_start", module.start, loaded.error);
  resolve(library, "kestavo_window_usable_area", module.usable_area, loaded.error);
  resolve(library, "kestavo_window_open", module.open, loaded.error);
  resolve(library, "kestavo_window_set_title", module.set_title, loaded.error);
  resolve(library, "kestavo_window_size", module.size, loaded.error);
  resolve(library, "kestavo_window_paint", module.paint, loaded.error);
  resolve(library, "kestavo_window_next_event", module.next_event, loaded.error);
  resolve(library, "kestavo_window_close", module.close, loaded.error);
  if (loaded.error.empty()) loaded.module = module;
  return loaded;
}

}  // namespace

const WindowModule* window_module(std::string& error) {
  static const LoadedModule loaded = load_module();
  if (!loaded.module) {
    error = loaded.error;
    return nullptr;
  }
  return &*loaded.module;
}
