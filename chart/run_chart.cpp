#include "chart/run_chart.h"

#include "chart/chart_layout.h"
#include "chart/draw_chart.h"
#include "chart/glyph_font.h"
#include "console/files.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/text_output.h"
#include "gfx/display/display.h"

namespace {

constexpr std::string_view default_file_name = "SUN.TWI";
constexpr std::string_view listing_pattern = "*.";
constexpr float record_bytes = 90;  // one night's line with its CR LF

bool chart_follows_report(const ProgramState& state) { return state.chart_follows_report == 1; }

// The case-menu entry: the listing, the default name, the file and, unless set, the nights.
void ask_for_file(ProgramState& state) {
  list_directory(listing_pattern);
  write_text(console_channel, "", ItemEnding::new_line);
  write_text(console_channel, "        default file = SUN.TWI", ItemEnding::new_line);
  write_text(console_channel, "", ItemEnding::new_line);
  const std::string name = ask_text("Filename to Graph = ");
  state.report_file_name = name.empty() ? std::string(default_file_name) : name;
  if (state.number_of_nights == 0)
    state.number_of_nights = ask_number("Number of days (leave blank for all) ");
}

ScreenMode chart_mode(DisplayKind kind) {
  return kind == DisplayKind::ega ? ScreenMode::ega : ScreenMode::cga;
}

}  // namespace

void run_chart(ProgramState& state) {
  const GlyphFont font = load_glyph_font();
  close_all_files();
  hide_key_legend();
  clear_text_screen();
  ChartLayout layout = start_chart_layout(state.display_kind);
  if (!chart_follows_report(state)) ask_for_file(state);

  open_text_file(state.report_file_name, FileMode::reading, report_channel);
  if (state.number_of_nights == 0)
    state.number_of_nights = static_cast<float>(file_length(report_channel)) / record_bytes;
  scale_chart_layout(layout, state.number_of_nights);
  if (state.chart_follows_report == 0) layout.graph_label = ask_text("Enter Graph Label ");

  set_display_title(state.report_file_name);
  change_screen_mode(chart_mode(state.display_kind));
  clear_text_screen();
  show_screen(screen());
  draw_chart(state, layout, font);
}
