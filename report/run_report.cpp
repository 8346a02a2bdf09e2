#include "report/run_report.h"

#include <algorithm>
#include <span>
#include <vector>

#include "console/conversions.h"
#include "console/input.h"
#include "console/text_output.h"
#include "night/night.h"
#include "report/night_lines.h"
#include "report/report_file.h"
#include "report/report_lines.h"
#include "report/summary_table.h"

namespace {

constexpr float nights_for_no_number = 2;
constexpr double nights_ahead = 256;  // the model's nights computed ahead at a time

// The model's nights of the run computed ahead; the next one to report is nights[next].
struct NightsAhead {
  std::vector<Night> nights = std::vector<Night>(static_cast<std::size_t>(nights_ahead));
  std::size_t next = 0;
  std::size_t computed = 0;
};

void show_site(Console& console, const SiteRecord& site) {
  write_text(console, console_channel, "Observing site: ", ItemEnding::same_line);
  write_line(console, site.name);
  write_line(console, "");
  write_line(console, "Default output file will be SUN.TWI");
}

// The night's sun and moon lines: the model's moon after its sun's lines are shown.
Night printed_night(Console& console, const NightSite& site, DayNumber date, float day_label,
                    Ephemeris ephemeris) {
  if (ephemeris == Ephemeris::precise) {
    const Night night = compute_precise_night(site, date, day_label);
    write_sun_lines(console, night);
    write_moon_lines(console, night);
    return night;
  }
  const Night sun_half = sun_half_of_night(site, date, day_label);
  write_sun_lines(console, sun_half);
  const Night night = with_moon_half(site, sun_half);
  write_moon_lines(console, night);
  return night;
}

}  // namespace

NightSite site_numbers(const SiteRecord& site) {
  return {number_from_text(site.latitude), number_from_text(site.longitude),
          number_from_text(site.time_zone)};
}

Night report_night(Console& console, const NightSite& site, RunDate& run_date,
                   Ephemeris ephemeris) {
  const DayNumber date = day_number_for_night(console, run_date);
  const Night night = printed_night(console, site, date, run_date.current_date.day, ephemeris);
  write_night_record(night.record);
  run_date.date_is_set = true;
  return night;
}

// report_night() of the model from the nights computed ahead, a block of up to nights_left at a
// time from the night whose date comes first. Where the block stops at a night that fails,
// that night is computed alone, so that its sun's lines are shown before the failure.
Night report_model_night(Console& console, const NightSite& site, RunDate& run_date,
                         double nights_left, NightsAhead& ahead) {
  const DayNumber date = day_number_for_night(console, run_date);
  if (ahead.next == ahead.computed) {
    const std::span<Night> block(ahead.nights.data(),
                                 static_cast<std::size_t>(std::min(nights_left, nights_ahead)));
    ahead.computed = compute_nights(site, run_date.current_date, block);
    ahead.next = 0;
  }
  Night night;
  if (ahead.computed == 0) {
    night = printed_night(console, site, date, run_date.current_date.day, Ephemeris::model);
  } else {
    night = ahead.nights[ahead.next++];
    write_sun_lines(console, night);
    write_moon_lines(console, night);
  }
  write_night_record(night.record);
  run_date.date_is_set = true;
  return night;
}

ReportRun run_report(Console& console, const SiteRecord& site, const ReportOptions& options) {
  show_site(console, site);
  ReportRun run;
  run.report_file_name = ask_text(console, "New name for Output file ");
  run.number_of_nights = number_from_text(ask_text(console, "Number of days "));
  if (run.number_of_nights == 0) run.number_of_nights = nights_for_no_number;
  if (run.report_file_name.empty()) run.report_file_name = default_report_file_name;
  open_report_file(run.report_file_name);

  const double last_night = run.number_of_nights;
  std::vector<SummaryNight> summary_nights;
  if (last_night >= 1) {
    // The site's numbers are read once, where the first night reads them.
    const NightSite numbers = site_numbers(site);
    RunDate run_date;
    NightsAhead ahead;
    for (double count = 1; count <= last_night; ++count) {
      const Night night =
          options.ephemeris == Ephemeris::model
              ? report_model_night(console, numbers, run_date, last_night - count + 1, ahead)
              : report_night(console, numbers, run_date, options.ephemeris);
      if (options.summary)
        summary_nights.push_back({day_number(run_date.current_date), night_summary(night)});
    }
  }
  close_report_file();
  write_summary_table(console, summary_nights);
  return run;
}
