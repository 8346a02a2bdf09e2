#include "report/run_report.h"

#include "astro/date_dialogue.h"
#include "console/conversions.h"
#include "console/input.h"
#include "console/text_output.h"
#include "report/moon_section.h"
#include "report/night_context.h"
#include "report/report_file.h"
#include "report/report_lines.h"
#include "report/sun_section.h"

namespace {

constexpr const char* default_report_file_name = "SUN.TWI";
constexpr float nights_for_no_number = 2;

void show_site(const ProgramState& state) {
  write_text(console_channel, "Observing site: ", ItemEnding::same_line);
  write_line(state.site.name);
  write_line("");
  write_line("Default output file will be SUN.TWI");
}

}  // namespace

void run_report(ProgramState& state) {
  show_site(state);
  state.report_file_name = ask_text("New name for Output file ");
  state.number_of_nights = number_from_text(ask_text("Number of days "));
  if (state.number_of_nights == 0) state.number_of_nights = nights_for_no_number;
  state.chart_follows_report = 0;
  if (state.report_file_name.empty()) state.report_file_name = default_report_file_name;
  open_report_file(state.report_file_name);

  const double last_night = state.number_of_nights;
  for (double night = 1; night <= last_night; ++night) report_night(state);

  state.chart_follows_report = 1;
  close_report_file();
}

void report_night(ProgramState& state) {
  NightContext night = site_numbers(state.site);
  const DayNumber date = day_number_for_night(state);
  night.night_base = night_base(date, night.zone_offset);
  night.day_label = state.current_date.day;
  NightRecord record;
  sun_section(night, record);
  moon_section(night, record);
  write_night_record(record);
  state.date_is_set = 1;
}
