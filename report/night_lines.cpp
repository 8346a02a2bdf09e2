#include "report/night_lines.h"

#include "console/text_output.h"
#include "report/report_lines.h"

namespace {

void write_sunset_sunrise(Console& console, const NightRecord& record, AltitudePath path) {
  switch (path) {
    case AltitudePath::crosses:
      write_clock_line(console, "  Sets .......................", record.sunset_pm, " p.m.");
      write_clock_line(console, "  Rises ......................", record.sunrise_am, " a.m.");
      return;
    case AltitudePath::stays_above:
      write_line(console, "  (Sun stays up all night)");
      return;
    case AltitudePath::stays_below:
      write_line(console, "  (Sun stays down all night)");
      return;
  }
}

void write_twilight(Console& console, const NightRecord& record, AltitudePath path) {
  switch (path) {
    case AltitudePath::crosses:
      write_clock_line(console, "  Twilight ends ..............", record.twilight_end_pm, " p.m.");
      write_clock_line(console, "  Twilight begins ............", record.twilight_begin_am,
                       " a.m.");
      return;
    case AltitudePath::stays_above:
      write_line(console, "  (Twilight continues all night)");
      return;
    case AltitudePath::stays_below:
      write_line(console, "  (Dark all night)");
      return;
  }
}

void write_moon_event(Console& console, const Night& night) {
  const NightRecord& record = night.record;
  switch (night.moon) {
    case AltitudePath::crosses:
      write_clock_line(console,
                       night.phase.event == MoonEvent::setting ? "  Sets ......................."
                                                               : "  Rises ......................",
                       record.moon_event_time, record.moon_event_half);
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

void write_sun_lines(Console& console, const Night& night) {
  const NightRecord& record = night.record;
  write_line(console, "");
  write_text(console, console_channel, "Sun ", ItemEnding::same_line);
  write_number(console, console_channel, record.day_label, ItemEnding::new_line);
  write_right_ascension_line(console, "  Right ascension (6 p.m.) ...", record.sun_ra_hours);
  write_declination_line(console, "  Declination (6 p.m.) .......", record.sun_dec_degrees);
  write_sunset_sunrise(console, record, night.sunset_sunrise);
  write_twilight(console, record, night.twilight);
}

void write_moon_lines(Console& console, const Night& night) {
  const NightRecord& record = night.record;
  write_line(console, "");
  write_line(console, "Moon");
  write_right_ascension_line(console, "  Right ascension (9 p.m.) ...", record.moon_ra_hours);
  write_declination_line(console, "  Declination (9 p.m.) .......", record.moon_dec_degrees);
  write_value_line(console, "  Age (9 p.m.) ...............", record.moon_age_days, "days");
  write_value_line(console, "  Aspect to Sun              ", record.moon_aspect_degrees, "");
  write_text(console, console_channel, "  Phase ...................... ", ItemEnding::same_line);
  write_line(console, night.phase.name);
  write_moon_event(console, night);
}
