#include "platform/window_module_loader.h"

#include <filesystem>

#include "base/shared_library.h"

namespace {

// Where the build put the module (a compile definition of this file).
const std::filesystem::path built_module_path = KESTAVO_WINDOW_MODULE_PATH;

LoadedFunctions<WindowModule> load_module() {
  // Never unloaded: SDL keeps threads and libraries of its own until the program ends.
  SharedLibrary library = load_program_module(built_module_path, "the window module");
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
