// compute_night() over the benchmark's sites and nights, one night an iteration.
#include <benchmark/benchmark.h>

#include "bench/bench_nights.h"
#include "night/night.h"

namespace {

void BM_ComputeNight(benchmark::State& state) {
  const std::vector<BenchNight> nights = bench_nights();
  std::size_t next = 0;
  for (auto _ : state) {
    const BenchNight& n = nights[next];
    Night night = compute_night(n.site, n.day_number, n.date.day);
    benchmark::DoNotOptimize(night);
    if (++next == nights.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ComputeNight);
