// compute_nights(): the model's nights in blocks. Each step of compute_night() runs over every
// night of the block before the next step, so that the block's calls of the maths library are
// independent of one another and go out together (four or eight at a time with the vector
// functions), and the values that do not change from night to night are taken once. Every step
// is the astronomy routines' own step, so a night comes out as compute_night() gives it; with
// the AVX-512 maths the rise and set times and the clock times are the lanes' (night_lanes.h),
// eight nights an instruction, and the block itself is built for AVX-512.
#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/clock_time.h"
#include "astro/equatorial.h"
#include "astro/moon.h"
#include "astro/rise_set.h"
#include "astro/sun.h"
#include "base/failure.h"
#include "night/night.h"
#include "night/night_lanes.h"

namespace {

// Nights computed together: their columns stay within the first-level cache.
constexpr std::size_t block_nights = 64;

using Column = std::array<double, block_nights>;
template <typename T>
using Values = std::array<T, block_nights>;

// The sines, cosines and tangents that are the same for every night of a site, from the scalar
// functions as compute_night() takes them.
struct SiteTrig {
  double latitude_sine, latitude_cosine;
  double sunset_altitude_sine, twilight_altitude_sine, moon_altitude_sine;
  double obliquity_sine, obliquity_cosine;
  double inclination_sine, inclination_cosine;
  double zero_sine, zero_cosine, zero_tangent;  // of the sun's ecliptic latitude, always 0
};

SiteTrig site_trig(const NightSite& site) {
  const double latitude = rise_set_radians(site.latitude);
  const double obliquity = obliquity_radians();
  const double inclination = inclination_radians();
  const double zero = ecliptic_radians(0);
  return {std::sin(latitude),
          std::cos(latitude),
          std::cos(altitude_complement_radians(model_sunset_altitude)),
          std::cos(altitude_complement_radians(model_twilight_altitude)),
          std::cos(altitude_complement_radians(model_moon_altitude)),
          std::sin(obliquity),
          std::cos(obliquity),
          std::sin(inclination),
          std::cos(inclination),
          std::sin(zero),
          std::cos(zero),
          std::tan(zero)};
}

// What every step of a block takes: its nights' count, the maths and the site's values.
struct Block {
  std::size_t n;
  const ColumnMaths& maths;
  const SiteTrig& trig;
};

// The equatorial places of the block's ecliptic places; on_ecliptic: every latitude is 0.
void equatorial_places(const Block& block, const Values<EclipticPosition>& ecliptic,
                       bool on_ecliptic, Values<EquatorialPosition>& equatorial) {
  const std::size_t n = block.n;
  const ColumnMaths& m = block.maths;
  Column longitude, latitude, sin_l, cos_l, sin_b, cos_b, tan_b;
  for (std::size_t i = 0; i < n; ++i) {
    longitude[i] = ecliptic_radians(ecliptic[i].longitude);
    latitude[i] = ecliptic_radians(ecliptic[i].latitude);
  }
  m.sin(longitude.data(), sin_l.data(), n);
  m.cos(longitude.data(), cos_l.data(), n);
  if (on_ecliptic) {
    sin_b.fill(block.trig.zero_sine);
    cos_b.fill(block.trig.zero_cosine);
    tan_b.fill(block.trig.zero_tangent);
  } else {
    m.sin(latitude.data(), sin_b.data(), n);
    m.cos(latitude.data(), cos_b.data(), n);
    m.tan(latitude.data(), tan_b.data(), n);
  }
  Values<EquatorialTangents> tangents;
  Column ra_tangent, dec_tangent, ra_arctangent, dec_arctangent;
  for (std::size_t i = 0; i < n; ++i) {
    tangents[i] = equatorial_tangents({sin_l[i], cos_l[i], sin_b[i], cos_b[i], tan_b[i],
                                       block.trig.obliquity_sine, block.trig.obliquity_cosine});
    ra_tangent[i] = tangents[i].right_ascension_tangent;
    dec_tangent[i] = tangents[i].declination_tangent;
  }
  m.atan(ra_tangent.data(), ra_arctangent.data(), n);
  m.atan(dec_tangent.data(), dec_arctangent.data(), n);
  for (std::size_t i = 0; i < n; ++i)
    equatorial[i] = equatorial_from_arctangents(tangents[i], ra_arctangent[i], dec_arctangent[i]);
}

// The sine and cosine of the block's declinations, which every altitude of a body shares.
struct DeclinationTrig {
  Column sine, cosine;
};

DeclinationTrig declination_trig(const Block& block, const Values<EquatorialPosition>& places) {
  Column declination;
  for (std::size_t i = 0; i < block.n; ++i)
    declination[i] = rise_set_radians(places[i].declination);
  DeclinationTrig trig;
  block.maths.sin(declination.data(), trig.sine.data(), block.n);
  block.maths.cos(declination.data(), trig.cosine.data(), block.n);
  return trig;
}

// The sidereal times of the block's places at the altitude whose sine is given.
void rise_set_times(const Block& block, const Values<EquatorialPosition>& places,
                    const DeclinationTrig& declination, double altitude_sine,
                    Values<RiseSetTimes>& times) {
  const std::size_t n = block.n;
  // Zeros beyond the n nights: the lanes' unused values.
  Values<float> cosine{}, right_ascension{};
  Column half_tangent{}, arctangent{};
  for (std::size_t i = 0; i < n; ++i) {
    cosine[i] = hour_angle_cosine({altitude_sine, block.trig.latitude_sine,
                                   block.trig.latitude_cosine, declination.sine[i],
                                   declination.cosine[i]});
    half_tangent[i] = arc_sine_half_tangent(cosine[i]);
    right_ascension[i] = places[i].right_ascension;
  }
  block.maths.atan(half_tangent.data(), arctangent.data(), n);
  if (!block.maths.lanes) {
    for (std::size_t i = 0; i < n; ++i)
      times[i] = rise_set_from_cosine(places[i].right_ascension, cosine[i], arctangent[i]);
    return;
  }
  Values<float> setting, rising;
  block.maths.lanes->rise_set_times(n, cosine.data(), arctangent.data(),
                                    right_ascension.data(), setting.data(), rising.data());
  for (std::size_t i = 0; i < n; ++i) times[i] = {setting[i], rising[i], rise_set_path(cosine[i])};
}

// The crossings of the sun's sidereal times on the nights whose Greenwich sidereal times at 0 h
// are given (zeros beyond the n nights).
void sun_crossings(const Block& block, const NightSite& site, const Values<RiseSetTimes>& times,
                   const Values<float>& greenwich_at_0h, Values<SunCrossings>& crossings) {
  const std::size_t n = block.n;
  if (!block.maths.lanes) {
    for (std::size_t i = 0; i < n; ++i)
      crossings[i] = sun_crossings(times[i], site, greenwich_at_0h[i]);
    return;
  }
  Values<float> setting{}, rising{};
  for (std::size_t i = 0; i < n; ++i) {
    setting[i] = times[i].setting;
    rising[i] = times[i].rising;
  }
  Values<float> setting_clock, rising_clock;
  block.maths.lanes->clock_times(n, setting.data(), greenwich_at_0h.data(), site.longitude,
                                 site.zone_offset, setting_clock.data());
  block.maths.lanes->clock_times(n, rising.data(), greenwich_at_0h.data(), site.longitude,
                                 site.zone_offset, rising_clock.data());
  for (std::size_t i = 0; i < n; ++i)
    crossings[i] = sun_crossings_at(times[i].path, setting_clock[i], rising_clock[i]);
}

// The moon at the block's instants, with each night's 6 p.m. sun and the sine of its anomaly.
void moon_positions(const Block& block, const Values<DayNumber>& instants,
                    const Values<SunPosition>& sun, const Column& anomaly_sine,
                    Values<MoonPosition>& moon) {
  const std::size_t n = block.n;
  const ColumnMaths& m = block.maths;
  Values<LunarTerms> terms;
  Column first{}, second{}, first_sine, second_sine;
  for (std::size_t i = 0; i < n; ++i) {
    terms[i] = lunar_mean_elements(instants[i]);
    first[i] = evection_radians(terms[i], sun[i]);
  }
  m.sin(first.data(), first_sine.data(), n);
  for (std::size_t i = 0; i < n; ++i) {
    add_corrected_anomaly(terms[i], first_sine[i], anomaly_sine[i]);
    first[i] = centre_radians(terms[i]);
    second[i] = fourth_radians(terms[i]);
  }
  m.sin(first.data(), first_sine.data(), n);
  m.sin(second.data(), second_sine.data(), n);
  for (std::size_t i = 0; i < n; ++i) {
    add_corrected_longitude(terms[i], first_sine[i], second_sine[i]);
    first[i] = variation_radians(terms[i], sun[i]);
  }
  m.sin(first.data(), first_sine.data(), n);
  for (std::size_t i = 0; i < n; ++i) {
    add_true_longitude(terms[i], first_sine[i], anomaly_sine[i]);
    first[i] = from_node_radians(terms[i]);
  }
  m.sin(first.data(), first_sine.data(), n);
  m.cos(first.data(), second_sine.data(), n);
  Values<MoonTangents> tangents;
  for (std::size_t i = 0; i < n; ++i) {
    tangents[i] = moon_tangents(first_sine[i], second_sine[i], block.trig.inclination_sine,
                                block.trig.inclination_cosine);
    first[i] = tangents[i].longitude_tangent;
    second[i] = tangents[i].latitude_tangent;
  }
  m.atan(first.data(), first_sine.data(), n);
  m.atan(second.data(), second_sine.data(), n);
  for (std::size_t i = 0; i < n; ++i)
    moon[i] = moon_from_arctangents(terms[i], sun[i], tangents[i], first_sine[i], second_sine[i]);
}

// The moon's places at the block's instants and its sidereal times at its altitude.
void moon_times(const Block& block, const Values<DayNumber>& instants,
                const Values<SunPosition>& sun, const Column& anomaly_sine,
                Values<MoonPosition>& positions, Values<EquatorialPosition>& places,
                Values<RiseSetTimes>& times) {
  moon_positions(block, instants, sun, anomaly_sine, positions);
  Values<EclipticPosition> ecliptic;
  for (std::size_t i = 0; i < block.n; ++i) ecliptic[i] = positions[i].ecliptic;
  equatorial_places(block, ecliptic, false, places);
  rise_set_times(block, places, declination_trig(block, places), block.trig.moon_altitude_sine,
                 times);
}

// The clock times of the moon's events (phase.event) of the times on the days of the instants;
// those of the nights whose times do not cross are not used.
void moon_event_clocks(const Block& block, const NightSite& site, const Values<RiseSetTimes>& times,
                       const Values<MoonNight>& moon, const Values<DayNumber>& instants,
                       Values<float>& clock) {
  Values<float> sidereal_time{}, greenwich_at_0h{};
  for (std::size_t i = 0; i < block.n; ++i) {
    sidereal_time[i] = event_sidereal_time(times[i], moon[i].phase.event);
    greenwich_at_0h[i] = greenwich_sidereal_at_0h(instants[i]);
  }
  if (!block.maths.lanes) {
    for (std::size_t i = 0; i < block.n; ++i)
      clock[i] = clock_time_of_sidereal(sidereal_time[i], site.longitude, greenwich_at_0h[i],
                                        site.zone_offset);
    return;
  }
  block.maths.lanes->clock_times(block.n, sidereal_time.data(), greenwich_at_0h.data(),
                                 site.longitude, site.zone_offset, clock.data());
}

// The block's n nights from the date on; the date then is the night after the last.
void compute_block(const NightSite& site, const Block& block, CalendarDate& date, Night* nights) {
  const std::size_t n = block.n;
  Values<float> labels;
  Values<DayNumber> six_pm, nine_pm;
  Values<SunAnomaly> anomaly;
  Column anomaly_angle{}, anomaly_sine;
  for (std::size_t i = 0; i < n; ++i) {
    labels[i] = date.day;
    six_pm[i] = six_pm_of_night(site, day_number(date));
    nine_pm[i] = nine_pm_of_night(six_pm[i]);
    anomaly[i] = sun_anomaly(six_pm[i]);
    anomaly_angle[i] = anomaly_radians(anomaly[i].mean_anomaly);
    date = next_night_date(date);
  }
  block.maths.sin(anomaly_angle.data(), anomaly_sine.data(), n);

  Values<SunPosition> sun;
  Values<EclipticPosition> ecliptic;
  for (std::size_t i = 0; i < n; ++i) {
    sun[i] = sun_from_anomaly(anomaly[i], anomaly_sine[i]);
    ecliptic[i] = sun[i].ecliptic;
  }
  Values<EquatorialPosition> places;
  equatorial_places(block, ecliptic, true, places);
  const DeclinationTrig sun_declination = declination_trig(block, places);
  Values<RiseSetTimes> sunset, twilight;
  rise_set_times(block, places, sun_declination, block.trig.sunset_altitude_sine, sunset);
  rise_set_times(block, places, sun_declination, block.trig.twilight_altitude_sine, twilight);
  Values<float> greenwich_at_0h{};
  for (std::size_t i = 0; i < n; ++i) greenwich_at_0h[i] = greenwich_sidereal_at_0h(six_pm[i]);
  Values<SunCrossings> sunset_sunrise, dark;
  sun_crossings(block, site, sunset, greenwich_at_0h, sunset_sunrise);
  sun_crossings(block, site, twilight, greenwich_at_0h, dark);
  for (std::size_t i = 0; i < n; ++i)
    nights[i] = night_of_sun(sun_night_of(sun[i], places[i], sunset_sunrise[i], dark[i]),
                             six_pm[i], labels[i]);

  Values<MoonPosition> positions;
  Values<RiseSetTimes> first_times, refined_times;
  moon_times(block, nine_pm, sun, anomaly_sine, positions, places, first_times);
  Values<MoonNight> moon;
  // A night whose moon does not cross at 9 p.m. takes no refined times; its instant is then
  // 9 p.m. itself, so that the block's steps stay the same for every night.
  Values<DayNumber> instants{};
  for (std::size_t i = 0; i < n; ++i) moon[i] = moon_at_nine_pm(positions[i], places[i]);
  Values<float> first_estimate, event_clock;
  moon_event_clocks(block, site, first_times, moon, nine_pm, first_estimate);
  for (std::size_t i = 0; i < n; ++i)
    instants[i] = first_times[i].path == AltitudePath::crosses
                      ? moon_event_instant(nine_pm[i], first_estimate[i])
                      : nine_pm[i];
  moon_times(block, instants, sun, anomaly_sine, positions, places, refined_times);
  moon_event_clocks(block, site, refined_times, moon, instants, event_clock);
  for (std::size_t i = 0; i < n; ++i) {
    set_moon_event_at(moon[i], first_times[i], refined_times[i], event_clock[i]);
    add_moon_of_night(nights[i], moon[i]);
  }
}

#if KESTAVO_NIGHT_LANES
// compute_block() built once more for AVX-512, with every step it calls inlined, for the maths
// that have the lanes (and so a processor that has AVX-512).
__attribute__((target("avx512f"), flatten)) void compute_block_avx512(const NightSite& site,
                                                                       const Block& block,
                                                                       CalendarDate& date,
                                                                       Night* nights) {
  compute_block(site, block, date, nights);
}
#endif

// compute_night() of each night from the date on; returns how many it computed before one
// failed, or all of them.
std::size_t nights_one_by_one(const NightSite& site, CalendarDate date, std::span<Night> nights) {
  for (std::size_t k = 0; k < nights.size(); ++k) {
    try {
      nights[k] = compute_night(site, day_number(date), date.day);
      date = next_night_date(date);
    } catch (const Failure&) {
      return k;
    }
  }
  return nights.size();
}

}  // namespace

std::size_t compute_nights(const NightSite& site, CalendarDate first, std::span<Night> nights,
                           const ColumnMaths& maths) {
  const SiteTrig trig = site_trig(site);
  CalendarDate date = first;
  std::size_t done = 0;
  while (done < nights.size()) {
    const Block block{std::min(block_nights, nights.size() - done), maths, trig};
    const CalendarDate block_first = date;
    try {
#if KESTAVO_NIGHT_LANES
      if (maths.lanes)
        compute_block_avx512(site, block, date, nights.data() + done);
      else
#endif
        compute_block(site, block, date, nights.data() + done);
    } catch (const Failure&) {
      // A value of the block beyond single precision: its nights one by one, up to the one
      // that fails (a night of the block may also fail only in a step it does not take alone).
      const std::size_t computed =
          nights_one_by_one(site, block_first, nights.subspan(done, block.n));
      if (computed < block.n) return done + computed;
      date = block_first;
      for (std::size_t k = 0; k < block.n; ++k) date = next_night_date(date);
    }
    done += block.n;
  }
  return done;
}

std::size_t compute_nights(const NightSite& site, CalendarDate first, std::span<Night> nights) {
  return compute_nights(site, first, nights, fastest_column_maths());
}
