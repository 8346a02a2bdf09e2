#pragma once
// The nights the benchmarks work on: the three sites of the model's ephemeris comparison
// (tests/night/model_comparison/compare_with_ephemeris.py), every night of 1950, 1990, 2026 and
// 2100 at each; bench/compare_peers.py times PyEphem and Astronomy Engine on the same sites and
// nights. And a night's record read back as the chart reads it.
#include <vector>

#include "astro/calendar_date.h"
#include "astro/day_number.h"
#include "record/night_values.h"
#include "record/night_encoding.h"
#include "night/night_site.h"

struct BenchNight {
  NightSite site;
  CalendarDate date;      // the night's local date, the day a running count from January 1
  DayNumber day_number;   // of 0 h on that date
};

constexpr std::size_t bench_nights_per_year = 365;  // none of the four years is a leap year

// The 3 sites x 4 years x 365 nights, site by site, year by year, night by night.
std::vector<BenchNight> bench_nights();

// The record's text as the report writes it, read back as the chart reads a line of the report
// file (less its leading blanks).
NightValues record_read_back(const NightRecord& record);
