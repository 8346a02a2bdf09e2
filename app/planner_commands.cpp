/*
 * Carries out the two planner commands without asking questions. Each first settles the site, from
 * the options or else from the site file, then the date or instant, which may depend on the site's
 * zone, and only then computes and prints. Trouble found on the way goes to standard error as one
 * line and ends the command with status 2. The nights command writes its text first, then the
 * picture file, then the calendar in the terminal.
 */
#include "app/planner_commands.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "console/coordinate_text.h"
#include "console/decimal_text.h"
#include "app/calendar_display.h"
#include "planner/night_plan.h"
#include "planner/nights_calendar.h"
#include "planner/nights_formats.h"
#include "planner/sky_state.h"
#include "site/site.h"

namespace {

// Apart from 1, which the now command returns for a sky that is not dark, so a script can tell the
// two.
constexpr int status_bad_input = 2;
constexpr double minutes_per_hour = 60;

// Returns the status so that a caller can report and leave in one statement.
int refuse(const std::string& error) {
  std::cerr << "kestavo: " << error << "\n";
  return status_bad_input;
}

// The site file's site, its texts read as the dialogue stores them.
SiteChoice site_from_file(const PlannerLine& line) {
  FileChannels files;  // the planner reads the one file and has no console
  const std::optional<SiteRecord> record = read_site_file(files);
  if (!record)
    return {std::nullopt,
            "no site: give --lat and --long, or answer the dialogue's site questions once so "
            "that site.cfg holds it"};
  const CoordinateReading latitude = read_coordinate(record->latitude, CoordinateAxis::latitude);
  const CoordinateReading longitude = read_coordinate(record->longitude, CoordinateAxis::longitude);
  // A zone text that cannot be read matters only when --tz is missing; with it, the file's zone is
  // not used at all.
  const std::optional<double> hours = decimal_from_text(record->time_zone);
  if (!latitude.degrees) return {std::nullopt, "site.cfg: " + latitude.error};
  if (!longitude.degrees) return {std::nullopt, "site.cfg: " + longitude.error};
  if (!hours && !line.zone)
    return {std::nullopt, "site.cfg: cannot read the zone \"" + record->time_zone +
                              "\" as hours (give --tz)"};
  PlanSite site;
  site.name = line.name.value_or(record->name);
  site.place = {*latitude.degrees, *longitude.degrees, line.height.value_or(0)};
  // "5.5" hours become 330 minutes and "-7" become -420. hours is sure to hold a value here, since
  // the case of neither hours nor --tz returned above.
  site.zone = line.zone ? *line.zone
                        : fixed_zone(std::chrono::minutes(std::lround(*hours * minutes_per_hour)));
  return {site, {}};
}

UtcTime clock_now() {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// The first night: --from, else --today, else the zone's date now.
std::chrono::year_month_day first_night(const CommandLine& line, const Zone& zone) {
  namespace chrono = std::chrono;
  if (line.planner.from) return *line.planner.from;
  if (line.today)
    return chrono::year{line.today->year} / chrono::month(static_cast<unsigned>(line.today->month)) /
           chrono::day(static_cast<unsigned>(line.today->day));
  const LocalClock clock = ::local_time(zone, clock_now()).clock;
  // floor goes to the start of the local day, also for times before 1970. sys_days serves only to
  // turn the day count into a date; the clock is already local and is not shifted again.
  return chrono::year_month_day{chrono::sys_days{chrono::floor<chrono::days>(clock).time_since_epoch()}};
}

// The instant of --at: with its offset, or on the zone's clock; the clock's now without one.
UtcTime instant_asked(const PlannerLine& line, const Zone& zone) {
  if (!line.at) return clock_now();
  const auto clock = std::chrono::local_days{line.at->date}.time_since_epoch() + line.at->time_of_day;
  // The offset is how far the clock is ahead of UTC, so it is subtracted: 22:00 at two hours ahead
  // is 20:00 UTC.
  if (line.at->offset) return UtcTime{clock - *line.at->offset};
  return utc_of_local(zone, LocalClock{clock});
}

// Draws the calendar of the nights to the --plot file; 0, or 2 when it cannot be drawn or
// written.
int write_plot(const NightsRequest& request, std::span<const WholeNight> nights,
               const std::string& path) {
  // The format is taken without a test because the command line accepts only a --plot name that
  // has one.
  const PlotBytes plot = draw_calendar(nights_calendar(request, nights, program_version),
                                       *plot_format_for(path), calendar_size(request, nights.size()));
  // The picture is drawn before the file is opened, so a failed drawing leaves an existing file as
  // it was.
  if (plot.bytes.empty()) return refuse("cannot draw " + path + ": " + plot.error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << plot.bytes;
  // Writes are buffered, so a full disk may show only at the flush; the test after it catches a
  // failed open as well.
  file.flush();
  if (!file) return refuse("cannot write " + path + ": " + std::strerror(errno));
  return 0;
}

}  // namespace

// With coordinates given, site.cfg is not read: the name defaults to the place's text and the zone
// to the system's. Without them, the other options still override what the file holds.
SiteChoice plan_site(const PlannerLine& line) {
  if (line.latitude.has_value() != line.longitude.has_value())
    return {std::nullopt, std::string(line.latitude ? "--lat without --long" : "--long without --lat") +
                              ": give both, or neither to take the site from site.cfg"};
  if (!line.latitude) return site_from_file(line);
  PlanSite site;
  site.place = {*line.latitude, *line.longitude, line.height.value_or(0)};
  site.name = line.name.value_or(place_text(site.place));
  site.zone = line.zone ? *line.zone : system_zone();
  return {site, {}};
}

int run_nights_command(const CommandLine& line) {
  const SiteChoice choice = plan_site(line.planner);
  if (!choice.site) return refuse(choice.error);
  NightsRequest request;
  request.site = *choice.site;
  request.from = first_night(line, request.site.zone);
  request.nights = line.planner.nights;
  request.rule = line.planner.rule;
  request.format = line.planner.format;
  request.plot_size = line.planner.plot_size;
  std::ofstream file;
  // Opened before the nights are computed, so a path that cannot be written is refused at once.
  // Opening also empties an existing file.
  if (!line.planner.output.empty()) {
    file.open(line.planner.output, std::ios::binary | std::ios::trunc);
    if (!file) return refuse("cannot write " + line.planner.output + ": " + std::strerror(errno));
  }
  // Its size tells whole_nights how many nights to fill in, starting from request.from.
  std::vector<WholeNight> nights(static_cast<std::size_t>(request.nights));
  whole_nights(request.site.place, request.site.zone, request.from, night_options(request.rule),
               nights);
  const std::string text = nights_text(request, nights, {program_version, clock_now()});
  // With no --output the file stream stays unopened and the text goes to standard output.
  std::ostream& out = line.planner.output.empty() ? std::cout : file;
  out << text;
  out.flush();
  if (!out) return refuse("cannot write " + (line.planner.output.empty() ? "the output" : line.planner.output));
  // write_plot has already printed its reason, so only the status is passed on; the text is out by
  // then.
  if (!line.planner.plot.empty() && write_plot(request, nights, line.planner.plot) != 0)
    return status_bad_input;
  if (line.planner.show) show_calendar(nights_calendar(request, nights, program_version));
  return 0;
}

// The exit status carries the answer: 0 when the rule calls the sky dark, 1 when not, so a shell
// can test the command directly.
int run_now_command(const CommandLine& line) {
  const SiteChoice choice = plan_site(line.planner);
  if (!choice.site) return refuse(choice.error);
  const UtcTime instant = instant_asked(line.planner, choice.site->zone);
  const SkyReport report = judge_sky(sky_now(choice.site->place, instant), line.planner.rule);
  std::cout << sky_line(*choice.site, report);
  return report.dark_by_rule ? 0 : 1;
}
