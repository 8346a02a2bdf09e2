// compute_night() and compute_precise_night() over the benchmark's sites and nights, one night
// an iteration.
#include <benchmark/benchmark.h>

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
void BM_ComputeNightPrecise(benchmark::State& state) {
  computed_nights<compute_precise_night>(state);
}

}  // namespace

BENCHMARK(BM_ComputeNight);
BENCHMARK(BM_ComputeNightPrecise);
