// Prints the precise nights of a site for a run of dates, for the comparison with PyEphem.
//
//   precise_nights LATITUDE LONGITUDE ZONE FIRST_DAY NIGHTS
//
// LATITUDE and LONGITUDE in degrees (north and east positive), ZONE in hours (EST = -5),
// FIRST_DAY the day number of the first night (1980 January 1 is day 1). One line a night,
// blank-separated:
//   day  sun_ra sun_dec  sun_path sunset sunrise  twilight_path twilight_end twilight_begin
//   moon_ra moon_dec moon_age moon_aspect  S|R moon_path moon_event
// Hours of right ascension, degrees, days; the event times in hours after local noon, "-"
// when there is none; a path is c (crosses), a (stays above) or b (stays below).
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ephemeris/precise_night.h"
#include "tests/support/path_letter.h"

namespace {

void print_time(const std::optional<double>& hours) {
  if (hours)
    std::printf(" %.7f", *hours);
  else
    std::printf(" -");
}

void print_crossings(const PreciseCrossings& crossings) {
  std::printf(" %c", path_letter(crossings.path));
  print_time(crossings.evening);
  print_time(crossings.morning);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s LATITUDE LONGITUDE ZONE FIRST_DAY NIGHTS\n", argv[0]);
    return 2;
  }
  const PreciseSite site{std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3])};
  const int first_day = std::atoi(argv[4]), nights = std::atoi(argv[5]);
  for (int day = first_day; day < first_day + nights; ++day) {
    const PreciseNight night = precise_night(site, day);
    std::printf("%d %.8f %.7f", day, night.sun_ra_hours, night.sun_dec_degrees);
    print_crossings(night.sunset_sunrise);
    print_crossings(night.twilight);
    std::printf(" %.8f %.7f %.6f %.6f %c %c", night.moon_ra_hours, night.moon_dec_degrees,
                night.moon_age_days, night.moon_aspect_degrees, night.moon_sets ? 'S' : 'R',
                path_letter(night.moon_path));
    print_time(night.moon_event);
    std::printf("\n");
  }
  return 0;
}
