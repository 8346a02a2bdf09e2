// A chart of 60 nights drawn on an EGA surface, as the chart draws a report file's nights, and
// saved as a PNG image; one chart an iteration.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_nights.h"
#include "chart/chart_layout.h"
#include "chart/draw_chart.h"
#include "chart/glyph_font.h"
#include "gfx/png_image.h"
#include "night/night.h"

namespace {

constexpr std::size_t chart_nights = 60;

// The chart's values of the benchmark's first nights, read back from their record texts.
std::vector<NightValues> chart_values(std::size_t count) {
  std::vector<NightValues> values;
  for (const BenchNight& n : bench_nights()) {
    if (values.size() == count) break;
    values.push_back(record_read_back(night_record(compute_night(n.site, n.day_number, n.date.day))));
  }
  return values;
}

void BM_ChartSavePng(benchmark::State& state) {
  const std::vector<NightValues> nights = chart_values(chart_nights);
  const GlyphFont font = load_glyph_font();
  ChartLayout layout = start_chart_layout(ScreenMode::ega);
  scale_chart_layout(layout, static_cast<float>(nights.size()));
  const std::string image_path =
      (std::filesystem::temp_directory_path() /
       ("kestavo_bench_chart_" + std::to_string(getpid()) + ".png"))
          .string();
  for (auto _ : state) {
    GraphicsSurface surface;
    set_screen_mode(surface, ScreenMode::ega);
    plot_point(surface, 0, 0, PointColour::foreground);  // where the chart starts its lines
    draw_nights(surface, layout, font, nights, 1);
    write_png(surface, image_path);  // as --save-chart saves it
  }
  std::filesystem::remove(image_path);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ChartSavePng);
