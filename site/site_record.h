#pragma once
// The observing site: the four texts as the user typed them and the site file holds them.
#include <string>

struct SiteRecord {
  std::string name;       // shown in the report header
  std::string latitude;   // degrees, north positive
  std::string longitude;  // degrees, west negative
  std::string time_zone;  // hours from Greenwich, EST = -5
};
