#include "report/run_report.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "console/conversions.h"
#include "console/input.h"
#include "console/text_output.h"
#include "night/night.h"
#include "record/night_encoding.h"
#include "report/night_lines.h"
#include "report/report_file.h"
#include "report/report_lines.h"
#include "report/summary_table.h"

namespace {

constexpr float nights_for_no_number = 2;
// The most nights a run makes: the running day count stays exact in single precision (below
// 2^24) for every start date of the month, and ten million nights are 27,000 years.
constexpr float most_nights = 10'000'000;
constexpr double nights_ahead = 256;  // the model's nights computed ahead at a time

// The model's nights of the run computed ahead; the next one to report is nights[next].
struct NightsAhead {
  std::vector<Night> nights = std::vector<Night>(static_cast<std::size_t>(nights_ahead));
  std::size_t next = 0;
  std::size_t computed = 0;
};

void show_site(Console& console, const ReportSite& site) {
  write_text(console, console_channel, "Observing site: ", ItemEnding::same_line);
  write_line(console, site.name);
  write_line(console, "");
  write_line(console, "Default output file will be " + std::string(default_report_file_name));
}

// The night's sun and moon lines: the sun's shown before the moon is computed.
Night printed_night(Console& console, const NightSite& site, DayNumber date, float day_label,
                    Ephemeris ephemeris) {
  const auto show_sun = [&](const Night& sun_half) { write_sun_lines(console, sun_half); };
  const Night night = night_from(ephemeris, site, date, day_label, show_sun);
  write_moon_lines(console, night);
  return night;
}

// "Number of days", asked again after one line while the count is beyond most_nights.
float asked_number_of_nights(Console& console) {
  for (;;) {
    const float nights = number_from_text(ask_text(console, QuestionId::number_of_nights));
    if (nights <= most_nights) return nights;
    write_line(console, "At most 10000000 days");
  }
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
  write_night_record(console.files, night_record(night));
  run_date.date_is_set = true;
  return night;
}

}  // namespace

Night report_night(Console& console, const NightSite& site, RunDate& run_date,
                   Ephemeris ephemeris) {
  const DayNumber date = day_number_for_night(console, run_date);
  const Night night = printed_night(console, site, date, run_date.current_date.day, ephemeris);
  write_night_record(console.files, night_record(night));
  run_date.date_is_set = true;
  return night;
}

ReportRun run_report(Console& console, const ReportSite& site, const ReportOptions& options) {
  show_site(console, site);
  ReportRun run;
  run.report_file_name = ask_text(console, QuestionId::report_file_name);
  run.number_of_nights = asked_number_of_nights(console);
  if (run.number_of_nights == 0) run.number_of_nights = nights_for_no_number;
  if (run.report_file_name.empty()) run.report_file_name = default_report_file_name;
  open_report_file(console.files, run.report_file_name);

  const double last_night = run.number_of_nights;
  std::vector<SummaryNight> summary_nights;
  if (last_night >= 1) {
    RunDate run_date;
    run_date.computer_date = options.today;
    NightsAhead ahead;
    for (double count = 1; count <= last_night; ++count) {
      const Night night =
          options.ephemeris == Ephemeris::model
              ? report_model_night(console, site.numbers, run_date, last_night - count + 1, ahead)
              : report_night(console, site.numbers, run_date, options.ephemeris);
      if (options.summary && summary_nights.size() < most_summary_nights)
        summary_nights.push_back({day_number(run_date.current_date), night_summary(night)});
    }
  }
  close_report_file(console.files);
  write_summary_table(console, summary_nights, last_night < 1 ? 0 : std::floor(last_night));
  return run;
}
