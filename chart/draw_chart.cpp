#include "chart/draw_chart.h"

#include <cmath>
#include <vector>

#include "base/utf8.h"
#include "chart/draw_night.h"
#include "chart/night_record.h"
#include "chart/save_chart.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/text_output.h"
#include "console/display.h"

namespace {

constexpr float label_row = 24;  // the row under the chart
constexpr double screen_centre_column = 40;
constexpr float wait_row = 1;
constexpr float wait_column = 1;
// Records read and drawn at a time: the memory a chart takes does not grow with its nights.
constexpr std::size_t nights_per_batch = 64;

// Up to `wanted` nights' values from the open report file; fewer when a read fails.
void read_night_values(FileChannels& files, std::size_t wanted, std::vector<NightValues>& nights) {
  nights.clear();
  while (nights.size() < wanted) {
    const std::optional<std::string> record_text = read_night_record(files);
    if (!record_text) return;
    nights.push_back(night_values(*record_text));
  }
}

// How many nights of the next batch, starting at the night `next`, up to the last night.
std::size_t batch_size(double next, double last_night) {
  const double left = std::floor(last_night) - next + 1;
  return left >= static_cast<double>(nights_per_batch) ? nights_per_batch
                                                       : static_cast<std::size_t>(left);
}

}  // namespace

void draw_file_nights(Console& console, const ChartLayout& layout, const GlyphFont& font) {
  GraphicsSurface& surface = console.screen;
  plot_point(surface, 0, 0, PointColour::foreground);
  const double last_night = layout.night_count;
  std::vector<NightValues> nights;
  nights.reserve(nights_per_batch);
  for (long next = 1; next <= last_night;) {
    const std::size_t wanted = batch_size(static_cast<double>(next), last_night);
    read_night_values(console.files, wanted, nights);
    draw_nights(surface, layout, font, nights, next);
    next += static_cast<long>(nights.size());
    show_screen(console.display, surface);
    if (nights.size() < wanted) {  // the night whose record is missing shows only its line
      draw_night_line(surface, layout, next);
      return;
    }
  }
}

void draw_nights(GraphicsSurface& surface, const ChartLayout& layout, const GlyphFont& font,
                 std::span<const NightValues> nights, long first_night) {
  long night = first_night;
  for (const NightValues& values : nights) {
    draw_night_line(surface, layout, night);
    draw_night_marks(surface, layout, font, night, values);
    ++night;
  }
}

void write_graph_label(Console& console, const std::string& label) {
  // Halves go to the even column: 11 characters start at 34, not 35.
  const double column = std::nearbyint(screen_centre_column - character_count(label) / 2.0);
  set_text_cursor(console.screen, label_row, static_cast<float>(column));
  write_text(console, console_channel, label, ItemEnding::same_line);
}

void draw_chart(Console& console, const ChartLayout& layout, const GlyphFont& font) {
  draw_file_nights(console, layout, font);
  write_graph_label(console, layout.graph_label);
  set_text_cursor(console.screen, wait_row, wait_column);
  save_chart_if_asked(console.display.settings, console.screen);
  ask(console, QuestionId::chart_wait);
  change_screen_mode(console, ScreenMode::text);
}
