// A night record's text written and read back as the chart reads it, one record an iteration.
#include <benchmark/benchmark.h>

#include "bench/bench_nights.h"
#include "night/night.h"

namespace {

void BM_RecordRoundTrip(benchmark::State& state) {
  std::vector<NightRecord> records;
  for (const BenchNight& n : bench_nights())
    records.push_back(night_record(compute_night(n.site, n.day_number, n.date.day)));
  std::size_t next = 0;
  for (auto _ : state) {
    NightValues values = record_read_back(records[next]);
    benchmark::DoNotOptimize(values);
    if (++next == records.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_RecordRoundTrip);
