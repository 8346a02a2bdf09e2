// Prints the whole nights of a site for a run of dates, for the comparison with PyEphem and
// with Python's own reader of the tz database.
//
//   whole_nights LATITUDE LONGITUDE HEIGHT ZONE FIRST_DATE NIGHTS [CUSTOM_LEVEL [DARK_LEVEL]]
//
// Degrees north and east, metres; ZONE as zone_from_text() takes it; FIRST_DATE YYYY-MM-DD.
// One JSON object a night. Instants are milliseconds since 1970 (UTC); each instant is given
// as [ms, local clock ms, offset minutes, "abbreviation"] on the zone's clock, a crossing as
// that with its direction (1 rising, 0 setting) after it.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "night/night_sky.h"

namespace {

// The word becomes the "path" value in the JSON, so a reader of the output depends on its exact
// spelling. The switch has no default, which lets a compiler that warns about unhandled
// enumerators point here when one is added. "?" is printed only for a value outside the five
// cases.
const char* path_word(LevelPath path) {
  switch (path) {
    case LevelPath::sets_and_rises: return "sets_and_rises";
    case LevelPath::only_sets: return "only_sets";
    case LevelPath::only_rises: return "only_rises";
    case LevelPath::stays_above: return "stays_above";
    case LevelPath::stays_below: return "stays_below";
  }
  return "?";
}

// Leaves its array open on purpose: it prints the bracket and the four values but no closing
// bracket. The caller ends it, with "]" for the start and end of a night, or with ",1]" or ",0]"
// for a crossing, which adds the direction as a fifth value.
void print_instant(const Zone& zone, UtcTime time) {
  const LocalTime local = local_time(zone, time);
  std::printf("[%lld,%lld,%d,\"%s\"", static_cast<long long>(time.time_since_epoch().count()),
              static_cast<long long>(local.clock.time_since_epoch().count()),
              static_cast<int>(local.offset.count()), local.abbreviation);
}

// Writes null for a missing time, so the key is present on every night. The leading comma means
// that a member of the same object must have been printed before it.
void print_optional(const char* name, const std::optional<UtcTime>& time) {
  if (time)
    std::printf(",\"%s\":%lld", name, static_cast<long long>(time->time_since_epoch().count()));
  else
    std::printf(",\"%s\":null", name);
}

// Opens the level's object, prints its members and closes it. A level that is never crossed still
// gets an empty "crossings" array.
void print_level(const Zone& zone, const char* name, const LevelEvents& events) {
  std::printf(",\"%s\":{\"level\":%.6f,\"above\":%d,\"path\":\"%s\"", name, events.level,
              events.above_at_start ? 1 : 0, path_word(events.path));
  print_optional("setting", events.setting);
  print_optional("rising", events.rising);
  std::printf(",\"crossings\":[");
  for (int i = 0; i < events.count; ++i) {
    // A comma goes before every element but the first, which keeps the array valid JSON for none,
    // one or many.
    std::printf(i ? "," : "");
    print_instant(zone, events.crossings[i].time);
    std::printf(",%d]", events.crossings[i].rising ? 1 : 0);
  }
  std::printf("]}");
}

// Writes two members from one name: "dark" gives the list "dark" and the sum "dark_total". Each
// interval is a plain pair of instants, without the local clock that print_instant() adds.
void print_intervals(const char* name, const Intervals& intervals) {
  std::printf(",\"%s\":[", name);
  for (int i = 0; i < intervals.count; ++i)
    std::printf("%s[%lld,%lld]", i ? "," : "",
                static_cast<long long>(intervals.interval[i].start.time_since_epoch().count()),
                static_cast<long long>(intervals.interval[i].end.time_since_epoch().count()));
  std::printf("],\"%s_total\":%lld", name, static_cast<long long>(intervals.total.count()));
}

// The date must come first, because each helper that adds a member starts with a comma. The last
// printf closes both the "light" object and the night's, then ends the line, so that each line of
// output parses by itself.
void print_night(const Zone& zone, const WholeNight& night) {
  std::printf("{\"date\":\"%04d-%02u-%02u\",\"start\":", static_cast<int>(night.date.year()),
              static_cast<unsigned>(night.date.month()), static_cast<unsigned>(night.date.day()));
  print_instant(zone, night.start);
  std::printf("],\"end\":");
  print_instant(zone, night.end);
  std::printf("]");
  print_level(zone, "sunset", night.sunset);
  print_level(zone, "civil", night.civil);
  print_level(zone, "nautical", night.nautical);
  print_level(zone, "astronomical", night.astronomical);
  // Without a custom level the key is left out altogether, unlike a missing setting or rising,
  // which is printed as null.
  if (night.custom) print_level(zone, "custom", *night.custom);
  print_level(zone, "moon", night.moon);
  std::printf(",\"dark_level\":%.6f", night.dark_level);
  print_intervals("dark", night.dark);
  print_intervals("moonless", night.moonless);
  std::printf(",\"light\":{\"time\":%lld,\"fraction\":%.8f,\"phase_angle\":%.6f,"
              "\"elongation\":%.6f,\"waxing\":%d}}\n",
              static_cast<long long>(night.moon_light.time.time_since_epoch().count()),
              night.moon_light.illuminated_fraction, night.moon_light.phase_angle,
              night.moon_light.elongation, night.moon_light.waxing ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's name too: six required arguments make 7, and the two optional ones
  // make 9.
  if (argc < 7 || argc > 9) {
    std::fprintf(stderr,
                 "usage: %s LATITUDE LONGITUDE HEIGHT ZONE FIRST_DATE NIGHTS [CUSTOM [DARK]]\n",
                 argv[0]);
    return 2;
  }
  const SkySite site{std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3])};
  const std::optional<Zone> zone = zone_from_text(argv[4]);
  int year = 0;
  unsigned month = 0, day = 0;
  if (!zone || std::sscanf(argv[5], "%d-%u-%u", &year, &month, &day) != 3) {
    std::fprintf(stderr, "%s: bad zone or date\n", argv[0]);
    return 2;
  }
  NightOptions options;
  // The optional levels go by position, so a dark level can be given only after a custom one. A
  // level not given keeps the default of NightOptions.
  if (argc > 7) options.custom_level = std::atof(argv[7]);
  if (argc > 8) options.dark_level = std::atof(argv[8]);
  // As a count of days the date can take any number of nights added to it, across the ends of
  // months and years.
  const std::chrono::sys_days first{
      std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month},
                                  std::chrono::day{day}}};
  const int nights = std::atoi(argv[6]);
  WholeNight batch[32];
  // The nights are computed in batches of up to 32 and printed before the next batch overwrites
  // them: 70 nights go as 32, 32 and 6. A count of zero or less prints nothing and still returns
  // 0.
  for (int done = 0; done < nights;) {
    const int count = std::min(nights - done, 32);
    // The span is cut to count, so the last, shorter batch computes no night past the end of the
    // run.
    whole_nights(site, *zone, first + std::chrono::days{done}, options,
                 std::span<WholeNight>(batch, count));
    for (int k = 0; k < count; ++k) print_night(*zone, batch[k]);
    done += count;
  }
  return 0;
}
