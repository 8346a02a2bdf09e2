#include "night/night_sky.h"

#include <algorithm>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/precise_crossings.h"
#include "ephemeris/precise_sky.h"

namespace {

using Days = std::chrono::duration<double, std::ratio<86400>>;
using std::chrono::milliseconds;

constexpr double unix_epoch_from_j2000 = 10957.5;  // days from J2000.0 back to 1970-01-01 0 h

// Days from J2000.0 of an instant; the clock's UTC is taken as UT1, as in the precise night.
double ut_days(UtcTime time) {
  return Days(time.time_since_epoch()).count() - unix_epoch_from_j2000;
}

UtcTime utc_time(double ut) {
  return UtcTime{std::chrono::round<milliseconds>(Days(ut + unix_epoch_from_j2000))};
}

// The site as the altitude takes it: on the WGS84 ellipsoid, raised along its normal.
ObservingSite raised_site(const SkySite& site) {
  ObservingSite observing = observing_site(site.latitude, site.longitude);
  const double raise = (std::isfinite(site.height) ? site.height : 0) / ERFA_DAU;
  for (int i = 0; i < 3; ++i) observing.position[i] += raise * observing.zenith[i];
  return observing;
}

// What every altitude of a span is computed from: the frame, the Earth's state and TT - UT at
// the span's middle, the moon's track over the span and both places fitted over it. The one
// place where the bodies' places for a span are set up; sky_altitude() evaluates them.
NightSky span_sky(const SkySite& site, double start, double end) {
  return sky_over_span(raised_site(site), start, start, end);
}

LevelPath path_of(const LevelEvents& events) {
  if (events.setting && events.rising) return LevelPath::sets_and_rises;
  if (events.setting) return LevelPath::only_sets;
  if (events.rising) return LevelPath::only_rises;
  return events.above_at_start ? LevelPath::stays_above : LevelPath::stays_below;
}

// A level's crossings as the whole night holds them.
LevelEvents level_events(const LevelCrossings& found, double level) {
  LevelEvents events;
  events.level = level;
  events.above_at_start = found.starts_above;
  bool above = found.starts_above;
  for (int i = 0; i < found.count && events.count < max_level_crossings; ++i) {
    events.crossings[events.count++] = {utc_time(found.time[i]), !above};
    above = !above;
  }
  if (found.first_setting) events.setting = utc_time(*found.first_setting);
  // The rising: the first after the setting, or the first of all when none sets.
  for (int i = 0; i < events.count && !events.rising; ++i) {
    const LevelCrossing& crossing = events.crossings[i];
    if (crossing.rising && (!events.setting || crossing.time > *events.setting))
      events.rising = crossing.time;
  }
  events.path = path_of(events);
  return events;
}

// The sun's levels of a night, searched together: the four twilights', then the custom level
// and the dark's when they are asked and the dark's is not the astronomical one.
constexpr int max_sun_levels = 6;  // the four, the custom level, the dark's

struct SunLevels {
  int count = 0;
  double level[max_sun_levels] = {};
  int custom = -1, dark = -1;  // their places in the list, or -1
};

SunLevels sun_levels(const NightOptions& options, double dark_level) {
  SunLevels levels;
  for (double level : {sunset_level, civil_level, nautical_level, astronomical_level})
    levels.level[levels.count++] = level;
  if (options.custom_level && std::isfinite(*options.custom_level)) {
    levels.custom = levels.count;
    levels.level[levels.count++] = *options.custom_level;
  }
  if (dark_level != astronomical_level) {
    levels.dark = levels.count;
    levels.level[levels.count++] = dark_level;
  }
  return levels;
}

void add_interval(Intervals& intervals, UtcTime start, UtcTime end) {
  if (end <= start || intervals.count == max_intervals) return;
  intervals.interval[intervals.count++] = {start, end};
  intervals.total += end - start;
}

// The stretches of the window in which the body is below the level.
Intervals below_intervals(const LevelEvents& events, UtcTime start, UtcTime end) {
  Intervals below;
  std::optional<UtcTime> opened;
  if (!events.above_at_start) opened = start;
  for (int i = 0; i < events.count; ++i) {
    const LevelCrossing& crossing = events.crossings[i];
    if (!crossing.rising && !opened) opened = crossing.time;
    if (crossing.rising && opened) {
      add_interval(below, *opened, crossing.time);
      opened.reset();
    }
  }
  if (opened) add_interval(below, *opened, end);
  return below;
}

// The instants that lie in both lists of intervals.
Intervals common_intervals(const Intervals& a, const Intervals& b) {
  Intervals both;
  for (int i = 0, j = 0; i < a.count && j < b.count;) {
    const Interval& x = a.interval[i];
    const Interval& y = b.interval[j];
    add_interval(both, std::max(x.start, y.start), std::min(x.end, y.end));
    if (x.end < y.end)
      ++i;
    else
      ++j;
  }
  return both;
}

// The moon's light from the apparent geocentric places at ut: the phase angle between the
// directions from the moon to the sun and to the Earth (Meeus, Astronomical Algorithms, 48.2-3
// in vector form), the elongation between the sun and the moon (eraSepp).
MoonLight light_of(const NightSky& sky, double ut) {
  const double tt = ut + sky.delta_t;
  BodyPlace sun = apparent_sun(sky.sun, sky.frame, tt);
  BodyPlace moon = apparent_moon(sky.moon, sky.frame, tt);
  double moon_to_sun[3], moon_to_earth[3];
  for (int i = 0; i < 3; ++i) {
    moon_to_sun[i] = sun.position[i] - moon.position[i];
    moon_to_earth[i] = -moon.position[i];
  }
  MoonLight light;
  light.time = utc_time(ut);
  light.phase_angle = eraSepp(moon_to_sun, moon_to_earth) * ERFA_DR2D;
  light.illuminated_fraction = 0.5 * (1 + std::cos(light.phase_angle * ERFA_DD2R));
  light.elongation = eraSepp(sun.position, moon.position) * ERFA_DR2D;
  const double lead = ecliptic_longitude(moon, sky.frame) - ecliptic_longitude(sun, sky.frame);
  light.waxing = std::fmod(lead + 360, 360) < 180;
  return light;
}

double finite_latitude(double latitude) {
  return std::isfinite(latitude) ? std::clamp(latitude, -90.0, 90.0) : 0;
}

SkySite held_site(const SkySite& site) {
  return {finite_latitude(site.latitude), std::isfinite(site.longitude) ? site.longitude : 0,
          std::isfinite(site.height) ? site.height : 0};
}

}  // namespace

WholeNight whole_night(const SkySite& given_site, const Zone& zone,
                       std::chrono::year_month_day date, const NightOptions& options) {
  const SkySite site = held_site(given_site);
  WholeNight night;
  night.date = date;
  night.start = local_noon(zone, date);
  night.end = local_noon(zone, std::chrono::sys_days{date} + std::chrono::days{1});
  const double start = ut_days(night.start), end = ut_days(night.end);
  const NightSky sky = span_sky(site, start, end);

  night.dark_level = std::isfinite(options.dark_level) ? options.dark_level : astronomical_level;
  const SunLevels levels = sun_levels(options, night.dark_level);
  LevelCrossings sun[max_sun_levels];
  levels_crossings(sky, SkyBody::sun_centre,
                   altitude_series(sky, SkyBody::sun_centre, start, end), levels.level,
                   levels.count, sun);
  night.sunset = level_events(sun[0], sunset_level);
  night.civil = level_events(sun[1], civil_level);
  night.nautical = level_events(sun[2], nautical_level);
  night.astronomical = level_events(sun[3], astronomical_level);
  if (levels.custom >= 0) night.custom = level_events(sun[levels.custom], *options.custom_level);

  const AltitudeSeries moon = altitude_series(sky, SkyBody::moon_upper_limb, start, end);
  night.moon = level_events(level_crossings(sky, SkyBody::moon_upper_limb, moon, moon_limb_level),
                            moon_limb_level);

  const LevelEvents dark_sun = levels.dark >= 0 ? level_events(sun[levels.dark], night.dark_level)
                                                : night.astronomical;
  night.dark = below_intervals(dark_sun, night.start, night.end);
  night.moonless =
      common_intervals(night.dark, below_intervals(night.moon, night.start, night.end));
  night.dark_middle =
      night.dark.count > 0
          ? night.dark.interval[0].start +
                (night.dark.interval[night.dark.count - 1].end - night.dark.interval[0].start) / 2
          : night.start + (night.end - night.start) / 2;
  night.moon_light = light_of(sky, ut_days(night.dark_middle));
  return night;
}

void whole_nights(const SkySite& site, const Zone& zone, std::chrono::year_month_day first,
                  const NightOptions& options, std::span<WholeNight> nights) {
  const std::chrono::sys_days first_day{first};
  for (std::size_t k = 0; k < nights.size(); ++k)
    nights[k] = whole_night(site, zone, first_day + std::chrono::days{static_cast<int>(k)},
                            options);
}

MoonLight moon_light(UtcTime time) {
  const double ut = ut_days(time);
  return light_of(span_sky({}, ut, ut), ut);
}

SkyNow sky_now(const SkySite& given_site, UtcTime time) {
  const double ut = ut_days(time);
  const NightSky sky = span_sky(held_site(given_site), ut, ut);
  SkyNow now;
  now.time = time;
  now.sun_altitude = sky_altitude(sky, SkyBody::sun_centre, ut);
  now.moon_altitude = sky_altitude(sky, SkyBody::moon_upper_limb, ut);
  now.moon_light = light_of(sky, ut);
  return now;
}
