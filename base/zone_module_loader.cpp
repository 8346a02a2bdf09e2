#include "base/zone_module_loader.h"

#include <filesystem>

namespace {

// Where the build put the module (a compile definition of this file).
const std::filesystem::path built_module_path = KESTAVO_ZONE_MODULE_PATH;

}  // namespace

const LoadedFunctions<ZoneModule>& zone_module() {
  // Never unloaded: the zones handed out live as long as the program.
  static const LoadedFunctions<ZoneModule> loaded =
      functions_of(load_program_module(built_module_path, "the zone module"), &ZoneModule::named,
                   &ZoneModule::of_system, &ZoneModule::name, &ZoneModule::stretch_at,
                   &ZoneModule::reading);
  return loaded;
}
