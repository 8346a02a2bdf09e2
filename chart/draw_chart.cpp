#include "chart/draw_chart.h"

#include <cmath>

#include "chart/draw_night.h"
#include "chart/night_record.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/text_output.h"
#include "gfx/display/display.h"

namespace {

constexpr float label_row = 24;  // the row under the chart
constexpr double screen_centre_column = 40;
constexpr float wait_row = 1;
constexpr float wait_column = 1;

}  // namespace

void draw_nights(GraphicsSurface& surface, ChartLayout& layout, const GlyphFont& font) {
  plot_point(surface, 0, 0, PointColour::foreground);
  const double last_night = layout.night_count;
  for (long night = 1; night <= last_night; ++night) {
    draw_night_line(surface, layout, night);
    if (!read_night_record(layout)) break;
    draw_night_marks(surface, layout, font, night);
    show_screen(surface);
  }
}

void write_graph_label(const std::string& label) {
  // Halves go to the even column: 11 characters start at 34, not 35.
  const double column = std::nearbyint(screen_centre_column - character_count(label) / 2.0);
  set_text_cursor(screen(), label_row, static_cast<float>(column));
  write_text(console_channel, label, ItemEnding::same_line);
}

void draw_chart(ProgramState& state, ChartLayout& layout, const GlyphFont& font) {
  draw_nights(screen(), layout, font);
  write_graph_label(layout.graph_label);
  set_text_cursor(screen(), wait_row, wait_column);
  state.answer = ask("", {ItemKind::text}, {.no_question_mark = true, .no_new_line = true})[0].text;
  change_screen_mode(ScreenMode::text);
}
