#pragma once
// The observing site: the four texts as the user typed them and the site file holds them, and
// the numbers the night computation takes, read from those texts once a run.
#include <string>

struct SiteRecord {
  std::string name;       // shown in the report header
  std::string latitude;   // degrees, north positive
  std::string longitude;  // degrees, west negative
  std::string time_zone;  // hours from Greenwich, EST = -5
};

struct NightSite {
  float latitude = 0;     // degrees, north positive
  float longitude = 0;    // degrees, west negative
  float zone_offset = 0;  // hours, west negative (EST = -5)
};
