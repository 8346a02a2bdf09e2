#include "platform/window_module_loader.h"

#include <filesystem>
#include <vector>

#include "base/shared_library.h"

namespace {

// Where the build put the module (a compile definition of this file).
const std::filesystem::path built_module_path = KESTAVO_WINDOW_MODULE_PATH;

std::vector<std::filesystem::path> module_places() {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) places.push_back(program.parent_path() / built_module_path.filename());
  places.push_back(built_module_path);
  return places;
}

LoadedFunctions<WindowModule> load_module() {
  std::error_code missing;
  std::filesystem::path found;
  for (const std::filesystem::path& place : module_places())
    if (std::filesystem::exists(place, missing)) {
      found = place;
      break;
    }
  if (found.empty())
    return {std::nullopt, "the window module " + built_module_path.filename().string() +
                              " is neither beside the program nor in " +
                              built_module_path.parent_path().string()};
  // Never unloaded: SDL keeps threads and libraries of its own until the program ends.
  SharedLibrary library = load_shared_library(found.string(), "the window module");
  WindowModule module;
  take_function(library, "kestavo_window_start", module.start);
  take_function(library, "kestavo_window_usable_area", module.usable_area);
  take_function(library, "kestavo_window_open", module.open);
  take_function(library, "kestavo_window_set_title", module.set_title);
  take_function(library, "kestavo_window_size", module.size);
  take_function(library, "kestavo_window_paint", module.paint);
  take_function(library, "kestavo_window_next_event", module.next_event);
  take_function(library, "kestavo_window_close", module.close);
  return loaded_functions(library, module);
}

}  // namespace

const WindowModule* window_module(std::string& error) {
  static const LoadedFunctions<WindowModule> loaded = load_module();
  if (!loaded.functions) error = loaded.error;
  return loaded.functions ? &*loaded.functions : nullptr;
}
