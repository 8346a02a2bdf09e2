// Prints the report's record of every night of a run, as the night loop forms it, with how
// the sun and the moon met their altitudes; for the comparison with a high-precision ephemeris.
//
//   report_nights LATITUDE LONGITUDE ZONE YEAR MONTH DAY NIGHTS
//
// Each line: the record's 88 characters, a blank, then three letters for sunset and sunrise,
// twilight and the moon event: c (crosses), a (stays above all night), b (stays below).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "astro/day_number.h"
#include "astro/rise_set.h"
#include "console/conversions.h"
#include "report/moon_section.h"
#include "report/night_context.h"
#include "report/report_file.h"
#include "report/sun_section.h"
#include "tests/support/path_letter.h"

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: %s LATITUDE LONGITUDE ZONE YEAR MONTH DAY NIGHTS\n", argv[0]);
    return 2;
  }
  const SiteRecord site{"site", argv[1], argv[2], argv[3]};
  CalendarDate date{number_from_text(argv[4]), number_from_text(argv[5]),
                    number_from_text(argv[6])};
  const int nights = std::atoi(argv[7]);
  for (int i = 0; i < nights; ++i, date.day += 1) {
    NightContext night = site_numbers(site);
    night.night_base = night_base(day_number(date), night.zone_offset);
    night.day_label = date.day;
    NightRecord record;
    const SunCrossings sun = sun_fields(night, record);
    const AltitudePath moon = moon_fields(night, record);
    std::printf("%s %c%c%c\n", night_record_text(record).c_str(), path_letter(sun.sunset_sunrise),
                path_letter(sun.twilight), path_letter(moon));
  }
  return 0;
}
