#include "ephemeris/precise_sky.h"

#include <numbers>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/precise_delta_t.h"

namespace {

constexpr double moon_radius = 1737.4e3 / ERFA_DAU;  // au: the IAU mean radius, 1737.4 km
// The Earth rotation angle's rate, radians a day of UT1 (IAU 2000, as eraEra00).
constexpr double earth_rotation_rate = 2 * std::numbers::pi * 1.00273781191135448;
constexpr int sun_place_terms = 5;    // degree 4
constexpr int moon_place_terms = 11;  // degree 10
constexpr double shortest_fit = 1.0 / 24;  // days: a span of no length is fitted over an hour

// A place's series over [from, to] (UT) from the apparent place at each node.
template <typename Place>
ChebyshevSeries place_series(double from, double to, int terms, Place place_at) {
  const double length = to > from ? to - from : shortest_fit;
  return chebyshev_fits<1>(from, length, terms, [&](double ut, double values[1][3]) {
    const BodyPlace place = place_at(ut);
    for (int i = 0; i < 3; ++i) values[0][i] = place.position[i];
  })[0];
}

ChebyshevSeries moon_place_series(const NightSky& sky, double moon_start, double end) {
  return place_series(moon_start, end, moon_place_terms, [&](double ut) {
    return apparent_moon(sky.moon, sky.frame, ut + sky.delta_t);
  });
}

// The sidereal time at ut (radians, not reduced), carried on from the span's start.
double sidereal_time_at(const NightSky& sky, double ut) {
  return sky.sidereal_at_start + earth_rotation_rate * (ut - sky.window_start);
}

}  // namespace

NightSky sky_over_span(const ObservingSite& site, double start, double moon_start, double end) {
  NightSky sky;
  const double middle = 0.5 * (start + end);
  sky.site = site;
  sky.delta_t = delta_t_seconds(decimal_year(ERFA_DJ00 + middle)) / ERFA_DAYSEC;
  sky.frame = frame_of_date({.ut = middle, .tt = middle + sky.delta_t});
  sky.sun = sun_track(middle + sky.delta_t);
  sky.moon = moon_track(moon_start + sky.delta_t, end + sky.delta_t);
  fit_sky_places(sky, start, moon_start, end);
  return sky;
}

NightSky night_sky(double latitude, double longitude, double start, double moon_start) {
  return sky_over_span(observing_site(latitude, longitude), start, moon_start,
                       start + window_length);
}

void sky_moon_from(NightSky& sky, double moon_start, double end) {
  sky.moon = moon_track(moon_start + sky.delta_t, end + sky.delta_t);
  sky.moon_place = moon_place_series(sky, moon_start, end);
}

void fit_sky_places(NightSky& sky, double start, double moon_start, double end) {
  sky.sun_place = place_series(start, end, sun_place_terms, [&](double ut) {
    return apparent_sun(sky.sun, sky.frame, ut + sky.delta_t);
  });
  sky.moon_place = moon_place_series(sky, moon_start, end);
  sky.window_start = start;
  sky.sidereal_at_start = apparent_sidereal_time(sky.frame, start);
}

double sky_altitude(const NightSky& sky, SkyBody body, double ut) {
  const bool sun = body == SkyBody::sun_centre;
  BodyPlace place;
  chebyshev_value(sun ? sky.sun_place : sky.moon_place, ut, place.position);
  return topocentric_altitude(sky.site, sidereal_time_at(sky, ut), place, sun ? 0 : moon_radius);
}

double sky_sun_altitude_sine(const NightSky& sky, double ut) {
  BodyPlace place;
  chebyshev_value(sky.sun_place, ut, place.position);
  return topocentric_altitude_sine(sky.site, sidereal_time_at(sky, ut), place);
}
