#include "chart/run_chart.h"

#include "chart/chart_layout.h"
#include "chart/draw_chart.h"
#include "chart/glyph_font.h"
#include "console/files.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/text_output.h"
#include "platform/terminal.h"
#include "record/night_record.h"
#include "console/display.h"

namespace {

constexpr std::string_view listing_pattern = "*.";

// The case-menu entry: the listing, the default name, the file and, unless set, the nights.
void ask_for_file(Console& console, ChartRun& run) {
  list_directory(console, listing_pattern);
  write_text(console, console_channel, "", ItemEnding::new_line);
  write_text(console, console_channel, "        default file = " + std::string(default_report_file_name),
             ItemEnding::new_line);
  write_text(console, console_channel, "", ItemEnding::new_line);
  const std::string name = ask_text(console, QuestionId::chart_file_name);
  run.report_file_name = name.empty() ? std::string(default_report_file_name) : name;
  if (run.number_of_nights == 0)
    run.number_of_nights = ask_number(console, QuestionId::chart_nights);
}

}  // namespace

ChartRun run_chart(Console& console, const ChartRequest& request) {
  const GlyphFont font = load_glyph_font();
  close_all_files(console.files);
  hide_key_legend(console);
  // After a report on a terminal its nights and summary stay in view beside a chart in its own
  // window; a picture in the terminal clears the terminal itself. A pipe gets its form feed.
  if (!request.follows_report || !console_output_is_terminal(console.streams))
    clear_text_screen(console);
  ChartLayout layout = start_chart_layout(request.mode);
  ChartRun run{request.report_file_name, request.number_of_nights};
  if (!request.follows_report) ask_for_file(console, run);

  open_text_file(console.files, run.report_file_name, FileMode::reading, report_channel);
  if (run.number_of_nights == 0)
    run.number_of_nights = static_cast<float>(file_length(console.files, report_channel)) / record_length;
  scale_chart_layout(layout, run.number_of_nights);
  if (!request.follows_report) layout.graph_label = ask_text(console, QuestionId::chart_label);

  set_display_title(console.display, run.report_file_name);
  change_screen_mode(console, request.mode);
  clear_text_screen(console);
  show_screen(console.display, console.screen);
  draw_chart(console, layout, font);
  return run;
}
