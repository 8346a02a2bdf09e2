#pragma once
// The observing site as the night computation takes it: the site's numbers, read from its
// texts once a run.

struct NightSite {
  float latitude = 0;     // degrees, north positive
  float longitude = 0;    // degrees, west negative
  float zone_offset = 0;  // hours, west negative (EST = -5)
};
