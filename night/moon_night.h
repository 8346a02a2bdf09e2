#pragma once
// The moon's half of a night: its place, age, aspect and phase at 9 p.m., and its setting
// (waxing or full) or rising (waning) in the evening, refined once.
#include <optional>
#include <string_view>

#include "astro/day_number.h"
#include "astro/equatorial.h"
#include "astro/moon.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "night/moon_phase.h"
#include "night/night_site.h"

constexpr float model_moon_altitude = 0.1f;  // degrees, the moon's centre at setting and rising

// The halves of the 12-hour clock.
constexpr std::string_view am_half = " a.m.";
constexpr std::string_view pm_half = " p.m.";

// A clock time on the 12-hour clock: 1 up to (not including) 13 hours and its half of the day.
struct TwelveHourTime {
  float hours;
  std::string_view half;  // am_half or pm_half
};

struct MoonNight {
  float ra_hours = 0;        // right ascension at 9 p.m., hours in (0, 24]
  float dec_degrees = 0;     // declination at 9 p.m., degrees north
  float age_days = 0;        // days since new moon, from the aspect
  float aspect_degrees = 0;  // angle from the sun at 9 p.m., degrees in (0, 360]
  MoonPhase phase;           // its name, and whether the evening event is a setting or a rising
  AltitudePath path = AltitudePath::crosses;  // how the moon met +0.1 degrees
  std::optional<TwelveHourTime> event_time;   // the event (phase.event); none without a crossing
};

// A clock time in hours (0, 24] on the 12-hour clock: from 12 on " p.m." (12 subtracted from
// 13 on), before 1 a.m. 12 added; midnight (24) is 12 " a.m.".
TwelveHourTime twelve_hour_time(float clock_hours);

// The instant of the moon event's first estimate: the clock time (hours) on the date of the
// night base, or on the next date when it is 12 or earlier, from the day number at 9 p.m.
DayNumber moon_event_instant(DayNumber nine_pm, float first_estimate);

// The moon of the night whose 9 p.m. is the day number nine_pm, with the night's 6 p.m. sun.
// Without a crossing at 9 p.m. or at the refined instant, the one that does not cross decides
// between up and down all night.
MoonNight moon_night(const NightSite& site, DayNumber nine_pm, const SunPosition& evening_sun);

// moon_night() in steps, for nights computed in blocks: the values at 9 p.m. from the moon's
// place then (the event not yet set); the instant of the first estimate from the sidereal times
// at 9 p.m., when they cross; the event from those times and, when they cross, the times at
// that instant (refined, not read otherwise).
MoonNight moon_at_nine_pm(const MoonPosition& position, const EquatorialPosition& place);
DayNumber first_estimate_instant(const NightSite& site, DayNumber nine_pm, MoonEvent event,
                                 const RiseSetTimes& first_times);
void set_moon_event(MoonNight& moon, const NightSite& site, const RiseSetTimes& first_times,
                    DayNumber instant, const RiseSetTimes& refined_times);
// The two in steps of their own, for clock times taken many at once: the sidereal time of the
// event (phase.event) of the times; set_moon_event() from the refined event's clock time (read
// only when both times cross).
float event_sidereal_time(const RiseSetTimes& times, MoonEvent event);
void set_moon_event_at(MoonNight& moon, const RiseSetTimes& first_times,
                       const RiseSetTimes& refined_times, float event_clock);
