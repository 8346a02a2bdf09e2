// The model's nights one a call (compute_night()) and in blocks (compute_nights()), and the
// precise night (compute_precise_night()), over the benchmark's sites and nights; items are
// nights.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_nights.h"
#include "night/night.h"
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

}  // namespace

BENCHMARK(BM_ComputeNight);
BENCHMARK(BM_ComputeNights);
BENCHMARK(BM_PreciseNight);
