/*
 * Works out the sun's place for one evening and derives from it the sunset, sunrise and twilight
 * values of the night's record. sun_fields() first moves the night's current day number to 6 p.m.,
 * since the position and the clock conversions both read it. It then solves that one position for
 * two altitudes, and crossing_values() turns each result into an evening and a morning value.
 * sun_section() prints from the filled record and uses the returned paths to choose between clock
 * times and a sentence.
 */
#include "report/sun_section.h"

#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "astro/single.h"
#include "astro/sun.h"
#include "console/text_output.h"
#include "report/report_lines.h"

namespace {

constexpr double evening_6pm = 0.75;         // days after local midnight
constexpr double degrees_per_hour = 15;
constexpr double noon = 12;                  // hours
constexpr float sunset_altitude = -0.85f;    // degrees, the sun's centre
constexpr float twilight_altitude = -18;     // degrees, astronomical twilight

// The evening (hours after noon) and morning (clock hours) values of one altitude.
struct EveningAndMorning {
  float evening_pm;
  float morning_am;
};

// Needs the night's current day number already set, since both conversions use it. Without a
// crossing there is no time to convert, so the header's fixed values are returned instead.
EveningAndMorning crossing_values(const RiseSetTimes& times, const NightContext& night) {
  switch (times.path) {
    case AltitudePath::stays_above:
      return {stays_above_evening_pm, stays_above_morning_am};
    case AltitudePath::stays_below:
      return {stays_below_evening_pm, stays_below_morning_am};
    case AltitudePath::crosses:
      break;
  }
  const float setting = sidereal_to_clock_time(times.setting, night.longitude,
                                               night.current_day_number, night.zone_offset);
  const float rising = sidereal_to_clock_time(times.rising, night.longitude,
                                              night.current_day_number, night.zone_offset);
  // The setting is a clock hour from midnight, so 17.5 is kept as 5.5 p.m.; the rising is already
  // a morning clock hour.
  return {as_single(setting - noon), rising};
}

// The path decides the wording, not the record: the 12 and 0 stored for a sun that stays up would
// otherwise print as clock times.
void write_sunset_sunrise(const NightRecord& record, AltitudePath path) {
  switch (path) {
    case AltitudePath::crosses:
      write_clock_line("  Sets .......................", record.sunset_pm, " p.m.");
      write_clock_line("  Rises ......................", record.sunrise_am, " a.m.");
      return;
    case AltitudePath::stays_above:
      write_line("  (Sun stays up all night)");
      return;
    case AltitudePath::stays_below:
      write_line("  (Sun stays down all night)");
      return;
  }
}

void write_twilight(const NightRecord& record, AltitudePath path) {
  switch (path) {
    case AltitudePath::crosses:
      write_clock_line("  Twilight ends ..............", record.twilight_end_pm, " p.m.");
      write_clock_line("  Twilight begins ............", record.twilight_begin_am, " a.m.");
      return;
    case AltitudePath::stays_above:
      write_line("  (Twilight continues all night)");
      return;
    case AltitudePath::stays_below:
      write_line("  (Dark all night)");
      return;
  }
}

}  // namespace

SunCrossings sun_fields(NightContext& night, NightRecord& record) {
  // 0.75 of a day is 18 h, so a night base of 100 gives 100.75.
  night.current_day_number = as_single(night.night_base + evening_6pm);
  night.evening_sun = sun_position(night.current_day_number);
  const EquatorialPosition sun = ecliptic_to_equatorial(night.evening_sun.ecliptic);
  record.day_label = night.day_label;
  // The record holds hours, 270 degrees becoming 18, while the rise and set calls below take the
  // unconverted degrees.
  record.sun_ra_hours = as_single(sun.right_ascension / degrees_per_hour);
  record.sun_dec_degrees = sun.declination;

  const RiseSetTimes daylight = rise_set_sidereal_times(sun.right_ascension, sun.declination,
                                                        night.latitude, sunset_altitude);
  const EveningAndMorning sunset_sunrise = crossing_values(daylight, night);
  record.sunset_pm = sunset_sunrise.evening_pm;
  record.sunrise_am = sunset_sunrise.morning_am;

  // The 6 p.m. position serves the morning times as well; the sun's own motion during the night is
  // not followed.
  const RiseSetTimes twilight = rise_set_sidereal_times(sun.right_ascension, sun.declination,
                                                        night.latitude, twilight_altitude);
  const EveningAndMorning twilight_ends = crossing_values(twilight, night);
  record.twilight_end_pm = twilight_ends.evening_pm;
  record.twilight_begin_am = twilight_ends.morning_am;
  return {daylight.path, twilight.path};
}

void sun_section(NightContext& night, NightRecord& record) {
  const SunCrossings crossings = sun_fields(night, record);
  write_line("");
  write_text(console_channel, "Sun ", ItemEnding::same_line);
  write_number(console_channel, record.day_label, ItemEnding::new_line);
  write_right_ascension_line("  Right ascension (6 p.m.) ...", record.sun_ra_hours);
  write_declination_line("  Declination (6 p.m.) .......", record.sun_dec_degrees);
  write_sunset_sunrise(record, crossings.sunset_sunrise);
  write_twilight(record, crossings.twilight);
}
