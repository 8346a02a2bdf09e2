/*
 * Builds the list of nights the benchmarks share, and takes a record through its text and back.
 * The list's order matters: the benchmark of whole years steps through it 365 entries at a time.
 */
#include "bench/bench_nights.h"

#include <string>

#include "record/night_encoding.h"

namespace {

// Latitude (north +), longitude (east +), zone offset (hours): Atlanta, London, Sydney.
constexpr NightSite sites[] = {{33.75f, -84.39f, -5}, {51.5f, -0.12f, 0}, {-33.87f, 151.2f, 10}};
constexpr float years[] = {1950, 1990, 2026, 2100};

}  // namespace

std::vector<BenchNight> bench_nights() {
  std::vector<BenchNight> nights;
  for (const NightSite& site : sites)
    for (float year : years)
      for (std::size_t night = 1; night <= bench_nights_per_year; ++night) {
        const CalendarDate date{year, 1, static_cast<float>(night)};
        nights.push_back({site, date, day_number(date)});
      }
  return nights;
}

NightValues record_read_back(const NightRecord& record) {
  const std::string text = night_record_text(record);
  // The view points into text, which must therefore outlive the call.
  return night_values(std::string_view(text).substr(text.find_first_not_of(' ')));
}
