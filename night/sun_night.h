#pragma once
// The sun's half of a night: its place at 6 p.m., sunset and sunrise, the end and the
// beginning of twilight.
#include <optional>

#include "astro/day_number.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "night/night_site.h"

constexpr float model_sunset_altitude = -0.85f;  // degrees, the sun's centre
constexpr float model_twilight_altitude = -18;   // degrees, astronomical twilight

// The evening and morning times of one altitude, and how the sun's path met it. Without a
// crossing both times are none; a precise night near the polar circles may have one only.
struct SunCrossings {
  AltitudePath path = AltitudePath::crosses;
  std::optional<float> evening_pm;  // setting (sunset, end of twilight): hours after noon, [0, 24)
  std::optional<float> morning_am;  // rising (sunrise, beginning of twilight): hours after
                                    // midnight, [-12, 12)
};

// An evening event's clock time, hours in (0, 24], as hours after the noon before it, [0, 24):
// 12 subtracted from noon on, 12 added before noon (the event comes after midnight).
float evening_hours_after_noon(float clock_hours);
// A morning event's clock time, hours in (0, 24], as hours after the midnight before it,
// [-12, 12): as it is before noon, 24 subtracted from noon on (the event comes before midnight).
float morning_hours_after_midnight(float clock_hours);

struct SunNight {
  SunPosition evening_sun;       // the sun at 6 p.m., kept for every moon position of the night
  float ra_hours = 0;            // its right ascension, hours in (0, 24]
  float dec_degrees = 0;         // its declination, degrees north
  SunCrossings sunset_sunrise;   // at -0.85 degrees
  SunCrossings twilight;         // at -18 degrees
};

// The sun of the night whose 6 p.m. is the day number six_pm (universal time).
SunNight sun_night(const NightSite& site, DayNumber six_pm);

// sun_night() in steps, for nights computed in blocks: the crossings of one altitude from the
// sun's sidereal times and the Greenwich sidereal time at 0 h of the day of 6 p.m., and the
// night from the sun's places at 6 p.m. and its crossings.
SunCrossings sun_crossings(const RiseSetTimes& times, const NightSite& site,
                           float greenwich_at_0h);
// The crossings from the clock times of the setting and the rising (hours in (0, 24], read only
// when the path crosses).
SunCrossings sun_crossings_at(AltitudePath path, float setting_clock, float rising_clock);
SunNight sun_night_of(const SunPosition& evening_sun, const EquatorialPosition& sun,
                      const SunCrossings& sunset_sunrise, const SunCrossings& twilight);
