// The model's nights one a call (compute_night()) and in blocks (compute_nights()), the
// precise night (compute_precise_night()) and the whole night (whole_night()), over the
// benchmark's sites and nights; items are nights.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_nights.h"
#include "night/night.h"
#include "night/night_sky.h"
#include "night/precise_night_record.h"

namespace {

// Nights of the benchmark's list, one an iteration, from the computation given.
template <Night (*compute)(const NightSite&, DayNumber, float)>
void computed_nights(benchmark::State& state) {
  const std::vector<BenchNight> nights = bench_nights();
  std::size_t next = 0;
  for (auto _ : state) {
    const BenchNight& n = nights[next];
    Night night = compute(n.site, n.day_number, n.date.day);
    benchmark::DoNotOptimize(night);
    if (++next == nights.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ComputeNight(benchmark::State& state) { computed_nights<compute_night>(state); }
void BM_PreciseNight(benchmark::State& state) { computed_nights<compute_precise_night>(state); }

// The same nights a year of one site an iteration, as a report of 365 nights computes them.
void BM_ComputeNights(benchmark::State& state) {
  const std::vector<BenchNight> nights = bench_nights();
  std::vector<Night> year(bench_nights_per_year);
  std::size_t next = 0;
  for (auto _ : state) {
    const BenchNight& n = nights[next];
    benchmark::DoNotOptimize(compute_nights(n.site, n.date, year));
    benchmark::ClobberMemory();
    next += bench_nights_per_year;
    if (next == nights.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations() * bench_nights_per_year);
}

// The same nights as whole nights (every level of the sun, the moon's crossings and light, the
// dark and moonless intervals), each site on the fixed offset of its zone.
struct WholeBenchNight {
  SkySite site;
  Zone zone;
  std::chrono::year_month_day date;
};

std::vector<WholeBenchNight> whole_bench_nights() {
  std::vector<WholeBenchNight> nights;
  for (const BenchNight& n : bench_nights())
    nights.push_back(
        {{n.site.latitude, n.site.longitude, 0},
         fixed_zone(std::chrono::minutes{static_cast<int>(n.site.zone_offset * 60)}),
         std::chrono::sys_days{std::chrono::year{static_cast<int>(n.date.year)} / 1 / 1} +
             std::chrono::days{static_cast<int>(n.date.day) - 1}});
  return nights;
}

void BM_WholeNight(benchmark::State& state) {
  const std::vector<WholeBenchNight> nights = whole_bench_nights();
  std::size_t next = 0;
  for (auto _ : state) {
    const WholeBenchNight& n = nights[next];
    WholeNight night = whole_night(n.site, n.zone, n.date, {});
    benchmark::DoNotOptimize(night);
    if (++next == nights.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ComputeNight);
BENCHMARK(BM_ComputeNights);
BENCHMARK(BM_PreciseNight);
BENCHMARK(BM_WholeNight);
