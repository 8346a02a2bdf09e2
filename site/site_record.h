#pragma once
#include <string>

// The observing site, four texts as typed; numbers are read from them at every night.
struct SiteRecord {
  std::string name;       // shown in the report header
  std::string latitude;   // degrees, north positive
  std::string longitude;  // degrees, west negative
  std::string time_zone;  // hours from Greenwich, EST = -5
};
