#pragma once
// Finding and loading the zone module (zone_module.h) the first time a zone of the tz database
// is wanted.
#include <string>

#include "base/shared_library.h"
#include "base/zone_module.h"

// The module's entry points.
struct ZoneModule {
  LibraryFunction<decltype(&kestavo_zone_named)> named{"kestavo_zone_named"};
  LibraryFunction<decltype(&kestavo_zone_of_system)> of_system{"kestavo_zone_of_system"};
  LibraryFunction<decltype(&kestavo_zone_name)> name{"kestavo_zone_name"};
  LibraryFunction<decltype(&kestavo_zone_stretch_at)> stretch_at{"kestavo_zone_stretch_at"};
  LibraryFunction<decltype(&kestavo_zone_reading)> reading{"kestavo_zone_reading"};
};

// The module, loaded at the first call from the first of: the folder of the running program,
// the build tree it was built in; or why it cannot be used (neither holds it, it cannot be
// loaded, a function is missing): the tz database is then as good as unreadable. The answer
// stays the same for the rest of the run.
const LoadedFunctions<ZoneModule>& zone_module();
