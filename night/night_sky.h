#pragma once
// The whole night as data: every twilight, every moonrise and moonset, the moon's light, and
// the dark and moonless hours of one local night, from the precise ephemeris.
//
// The night is the window from local noon of its date to local noon of the next day on the
// site's zone clock, summer time included: 24 hours long, 23 or 25 on the night of a change
// (24.5 or 23.5 at Lord Howe). Levels are geometric altitudes seen from the site, without
// refraction: the sun's centre at -0.833 (sunset and sunrise: standard refraction and the
// semi-diameter), -6 (civil), -12 (nautical), -18 (astronomical) degrees and one altitude of
// the caller's; the moon's upper limb at -0 deg 34' (as the precise report takes it).
// Positions from ERFA (eraEpv00 and eraMoon98 as fitted over spans of days, IAU 2000B
// precession-nutation), TT - UT from the Espenak-Meeus fit; crossings found by sampling every
// 10 minutes and refining by false position to under 0.05 s.
//
// How much a window holds. Within one window a body's altitude turns (reaches a highest or
// lowest point) at most three times: the sun's day and the moon's are 24 h and about 24.8 h,
// so a 25-hour window holds one culmination of each kind and at most one more at an end. A
// level is crossed at most once between two turns, so at most four times in a window
// (max_level_crossings). Below a level there are then at most three stretches
// (below-above-below-above-below), so at most three dark intervals; the moon is down in at
// most three stretches too, and the common part of three intervals and three intervals is at
// most five intervals (each end of either set starts at most one new piece), so at most five
// moonless dark intervals. Every list below is a fixed array: a night takes no heap memory.
#include <chrono>
#include <optional>
#include <span>

#include "base/zone.h"

constexpr double sunset_level = -0.833;      // degrees, the sun's centre
constexpr double civil_level = -6;           // degrees
constexpr double nautical_level = -12;       // degrees
constexpr double astronomical_level = -18;   // degrees
constexpr double moon_limb_level = -34.0 / 60;  // degrees, the moon's upper limb

constexpr int max_level_crossings = 4;  // crossings of one level in a window (see above)
constexpr int max_intervals = 5;        // dark or moonless dark intervals in a window

struct SkySite {
  double latitude = 0;   // degrees, geodetic, north positive, [-90, 90]
  double longitude = 0;  // degrees, east positive, [-180, 180]
  double height = 0;     // metres above the WGS84 ellipsoid
};

struct NightOptions {
  std::optional<double> custom_level;        // degrees, the sun's centre: one more level
  double dark_level = astronomical_level;    // degrees: dark is the sun's centre below this
};

// How a body meets a level through the window.
enum class LevelPath {
  sets_and_rises,  // it sets (goes below) and then rises again within the window
  only_sets,       // it sets and does not rise again before the window ends
  only_rises,      // it rises, not having set before within the window
  stays_above,     // up all window: no crossing
  stays_below,     // down all window: no crossing
};

struct LevelCrossing {
  UtcTime time{};       // the instant, to under 0.15 s
  bool rising = false;  // upward (a rising, a dawn), else downward (a setting, a dusk)
};

// One level through one window: every crossing, in time order.
struct LevelEvents {
  double level = 0;              // degrees
  bool above_at_start = false;   // above the level at the window's start
  LevelPath path = LevelPath::stays_below;
  std::optional<UtcTime> setting;  // the first downward crossing (sunset, dusk)
  std::optional<UtcTime> rising;   // the first upward crossing after `setting`, or the first
                                   // upward crossing when none sets (sunrise, dawn)
  int count = 0;                   // crossings held, [0, max_level_crossings]
  LevelCrossing crossings[max_level_crossings] = {};
};

// The moon's light at one instant, seen from the Earth's centre.
struct MoonLight {
  UtcTime time{};
  double phase_angle = 0;           // degrees, [0, 180]: sun-moon-earth angle, 0 at full moon
  double illuminated_fraction = 0;  // [0, 1]: (1 + cos phase_angle) / 2
  double elongation = 0;            // degrees, [0, 180]: the moon's angle from the sun
  bool waxing = false;              // the elongation is growing (new to full)
};

struct Interval {
  UtcTime start{};
  UtcTime end{};  // after start
};

// Intervals within the window, in time order, none touching another.
struct Intervals {
  int count = 0;  // [0, max_intervals]
  Interval interval[max_intervals] = {};
  std::chrono::milliseconds total{0};  // their summed length
};

struct WholeNight {
  std::chrono::year_month_day date{};  // the local date of the evening
  UtcTime start{};                     // local noon of the date
  UtcTime end{};                       // local noon of the next day
  LevelEvents sunset;                  // the sun at sunset_level
  LevelEvents civil;                   // at civil_level
  LevelEvents nautical;                // at nautical_level
  LevelEvents astronomical;            // at astronomical_level
  std::optional<LevelEvents> custom;   // at the options' custom_level, when one is given
  LevelEvents moon;                    // the moon's upper limb at moon_limb_level: every
                                       // moonrise and moonset; above_at_start is its state
  double dark_level = astronomical_level;  // degrees: the level the dark intervals use
  Intervals dark;                      // the sun below dark_level
  Intervals moonless;                  // dark, and the moon's upper limb below its level
  UtcTime dark_middle{};               // the middle from the first dark instant to the last;
                                       // the window's middle when the night has no dark
  MoonLight moon_light;                // the moon's light at dark_middle
};

// The sky at one instant, for "is it dark now?".
struct SkyNow {
  UtcTime time{};
  double sun_altitude = 0;   // degrees, the sun's centre, topocentric, no refraction
  double moon_altitude = 0;  // degrees, the moon's upper limb, topocentric, no refraction
  MoonLight moon_light;
};

// The night of a local date at a site in a zone. Latitudes beyond [-90, 90] are taken at the
// pole, a non-finite number as 0; a date past its month's end (2026-02-30) as the days after
// the month's last. Takes no heap memory.
WholeNight whole_night(const SkySite& site, const Zone& zone, std::chrono::year_month_day date,
                       const NightOptions& options = {});

// The nights of consecutive dates from `first`, one per element of `nights`; each equals
// whole_night() of its date. A run is where work is shared between nights: the Earth's and
// the moon's states come from fits over spans of days that its nights share
// (ephemeris/precise_fits.h), and each night's places are fitted once over its window
// (span_sky() in night_sky.cpp) and evaluated only through sky_altitude() and the apparent
// places.
void whole_nights(const SkySite& site, const Zone& zone, std::chrono::year_month_day first,
                  const NightOptions& options, std::span<WholeNight> nights);

// The moon's light at an instant: the phase angle from the geocentric apparent places of the
// sun and the moon (ERFA).
MoonLight moon_light(UtcTime time);

// The sun's and the moon's altitudes and the moon's light at an instant, seen from the site.
SkyNow sky_now(const SkySite& site, UtcTime time);
