// Prints the night values of every night of a run, as a report run computes them, with how the
// sun and the moon met their altitudes; for the comparison with a high-precision ephemeris.
//
//   report_nights LATITUDE LONGITUDE ZONE YEAR MONTH DAY NIGHTS
//
// Each line: sunset (hours after noon), sunrise (clock hours), twilight end (hours after noon),
// twilight beginning (clock hours), the moon's event as S or R, its time on the 12-hour clock
// and a or p for its half, then three letters for sunset and sunrise, twilight and the moon
// event: c (crosses), a (stays above all night), b (stays below).
#include <cstdio>
#include <cstdlib>

#include "astro/day_number.h"
#include "night/night.h"
#include "record/night_encoding.h"
#include "tests/support/path_letter.h"

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: %s LATITUDE LONGITUDE ZONE YEAR MONTH DAY NIGHTS\n", argv[0]);
    return 2;
  }
  const NightSite site{std::strtof(argv[1], nullptr), std::strtof(argv[2], nullptr),
                       std::strtof(argv[3], nullptr)};
  CalendarDate date{std::strtof(argv[4], nullptr), std::strtof(argv[5], nullptr),
                    std::strtof(argv[6], nullptr)};
  const int nights = std::atoi(argv[7]);
  for (int i = 0; i < nights; ++i, date.day += 1) {
    const Night night = compute_night(site, day_number(date), date.day);
    const NightRecord r = night_record(night);
    std::printf("%.6f %.6f %.6f %.6f %c %.6f %c %c%c%c\n", r.sunset_pm, r.sunrise_am,
                r.twilight_end_pm, r.twilight_begin_am, r.moon_event_mark[2], r.moon_event_time,
                r.moon_event_half[1], path_letter(night.sunset_sunrise.path),
                path_letter(night.twilight.path), path_letter(night.moon));
  }
  return 0;
}
