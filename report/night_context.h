#pragma once
// The working values of one night of the report, shared by its sun and moon sections.
#include "astro/day_number.h"
#include "astro/sun.h"
#include "site/site_record.h"

struct NightContext {
  float latitude = 0;              // degrees, north positive
  float longitude = 0;             // degrees, west negative
  float zone_offset = 0;           // hours, west negative (EST = -5)
  DayNumber night_base = 0;        // local midnight at which the night's date begins, UT days
  float day_label = 0;             // the night's day of the month, not wrapped
  DayNumber current_day_number = 0;  // the instant the sections work on
  SunPosition evening_sun;         // the sun at 6 p.m., kept for every moon position of the night
};

// The site's latitude, longitude and zone read from its texts (a text that is no number gives 0).
NightContext site_numbers(const SiteRecord& site);
// The night base of the day number of the night's local date: day number - zone offset / 24.
DayNumber night_base(DayNumber date_day_number, float zone_offset);
