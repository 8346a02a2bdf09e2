// One night of a report run, as report_night() gives it: the night's date, its computation,
// the sun's and the moon's console lines and its record in the report file. The console goes
// to /dev/null (standard output is pointed there while the benchmark runs), and so does the
// report file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "bench/bench_nights.h"
#include "report/report_file.h"
#include "report/run_report.h"

namespace {

constexpr const char* null_device = "/dev/null";

// While it lives, standard output (the console) goes to /dev/null; what the benchmark library
// had written before is flushed first, and it gets standard output back afterwards.
struct StandardOutputToNull {
  StandardOutputToNull() {
    std::cout.flush();
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    const int null_output = open(null_device, O_WRONLY);
    dup2(null_output, STDOUT_FILENO);
    close(null_output);
  }
  ~StandardOutputToNull() {
    dup2(saved, STDOUT_FILENO);
    close(saved);
  }
  StandardOutputToNull(const StandardOutputToNull&) = delete;
  StandardOutputToNull& operator=(const StandardOutputToNull&) = delete;
  int saved = -1;
};

void BM_ReportNight(benchmark::State& state) {
  const std::vector<BenchNight> nights = bench_nights();
  const StandardOutputToNull console_output;
  Console console;
  open_report_file(console.files, null_device);
  std::size_t next = 0;
  for (auto _ : state) {
    // The run's date stands at the night before, so that the night moves on to its own date.
    const BenchNight& n = nights[next];
    RunDate run_date{{n.date.year, n.date.month, n.date.day - 1}, true, std::nullopt};
    report_night(console, n.site, run_date);
    if (++next == nights.size()) next = 0;
  }
  close_report_file(console.files);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ReportNight);
