#include "report/night_lines.h"

#include "base/single.h"
#include "base/units.h"
#include "console/text_output.h"
#include "record/night_encoding.h"
#include "report/report_lines.h"

namespace {

constexpr float one_hour = 1;    // hours after noon or midnight: the end of the twelve's hour
constexpr float thirteen = 13;   // hours after noon: the end of the midnight hour
constexpr float eleven_before_midnight = -11;  // hours after midnight: 1 p.m.

// Words in place of an evening or a morning event that does not come in the window.
constexpr std::string_view no_evening_event = " none after noon";
constexpr std::string_view no_morning_event = " none before noon";

// A sun line: the label and the time with its half, or the words when the event does not come.
void write_sun_time(Console& console, std::string_view label, bool comes,
                    const TwelveHourTime& time, std::string_view words) {
  if (comes) {
    write_clock_line(console, label, time.hours, time.half);
    return;
  }
  write_text(console, console_channel, label, ItemEnding::same_line);
  write_line(console, words);
}

// The lines of one altitude of the sun: its evening and morning events, or the words of a
// night on which it does not cross.
struct SunLines {
  std::string_view evening_label;
  std::string_view morning_label;
  std::string_view stays_above;
  std::string_view stays_below;
};

constexpr SunLines sunset_sunrise_lines{"  Sets .......................",
                                        "  Rises ......................",
                                        "  (Sun stays up all night)", "  (Sun stays down all night)"};
constexpr SunLines twilight_lines{"  Twilight ends ..............", "  Twilight begins ............",
                                  "  (Twilight continues all night)", "  (Dark all night)"};

// The times are the record's, so that the console names the instants the file holds; the
// night's crossings say which of them come.
void write_sun_altitude(Console& console, const SunLines& lines, const SunCrossings& sun,
                        float evening_pm, float morning_am) {
  switch (sun.path) {
    case AltitudePath::crosses:
      write_sun_time(console, lines.evening_label, sun.evening_pm.has_value(),
                     evening_clock_time(evening_pm), no_evening_event);
      write_sun_time(console, lines.morning_label, sun.morning_am.has_value(),
                     morning_clock_time(morning_am), no_morning_event);
      return;
    case AltitudePath::stays_above:
      write_line(console, lines.stays_above);
      return;
    case AltitudePath::stays_below:
      write_line(console, lines.stays_below);
      return;
  }
}

void write_moon_event(Console& console, const Night& night) {
  switch (night.moon) {
    case AltitudePath::crosses:
      write_clock_line(console,
                       night.phase.event == MoonEvent::setting ? "  Sets ......................."
                                                               : "  Rises ......................",
                       night.moon_event->hours, night.moon_event->half);
      return;
    case AltitudePath::stays_above:
      write_line(console, "  (Moon stays up all night)");
      return;
    case AltitudePath::stays_below:
      write_line(console, "  (Moon stays down all night)");
      return;
  }
}

}  // namespace

TwelveHourTime evening_clock_time(float p) {
  if (p < one_hour) return {as_single(p + noon), pm_half};
  if (p < noon) return {p, pm_half};
  if (p < thirteen) return {p, am_half};
  return {as_single(p - noon), am_half};
}

TwelveHourTime morning_clock_time(float a) {
  if (a >= one_hour) return {a, am_half};
  if (a >= 0) return {as_single(a + noon), am_half};
  if (a >= eleven_before_midnight) return {as_single(a + noon), pm_half};
  return {as_single(a + hours_per_day), pm_half};
}

void write_sun_lines(Console& console, const Night& night) {
  const NightRecord record = night_record(night);
  write_line(console, "");
  write_text(console, console_channel, "Sun ", ItemEnding::same_line);
  write_number(console, console_channel, record.day_label, ItemEnding::new_line);
  write_right_ascension_line(console, "  Right ascension (6 p.m.) ...", record.sun_ra_hours);
  write_declination_line(console, "  Declination (6 p.m.) .......", record.sun_dec_degrees);
  write_sun_altitude(console, sunset_sunrise_lines, night.sunset_sunrise, record.sunset_pm,
                     record.sunrise_am);
  write_sun_altitude(console, twilight_lines, night.twilight, record.twilight_end_pm,
                     record.twilight_begin_am);
}

void write_moon_lines(Console& console, const Night& night) {
  write_line(console, "");
  write_line(console, "Moon");
  write_right_ascension_line(console, "  Right ascension (9 p.m.) ...", night.moon_ra_hours);
  write_declination_line(console, "  Declination (9 p.m.) .......", night.moon_dec_degrees);
  write_value_line(console, "  Age (9 p.m.) ...............", night.moon_age_days, "days");
  write_value_line(console, "  Aspect to Sun              ", night.moon_aspect_degrees, "");
  write_text(console, console_channel, "  Phase ...................... ", ItemEnding::same_line);
  write_line(console, night.phase.name);
  write_moon_event(console, night);
}
