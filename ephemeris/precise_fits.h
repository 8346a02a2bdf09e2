#pragma once
// The sun's and the moon's geocentric states fitted once over a span of days from ERFA's
// series, so that the nights of a span share them: Chebyshev series in time, fitted at the
// Chebyshev nodes of the span (the zeros of the next polynomial).
//
// The moon: its geocentric position and velocity (GCRS, eraMoon98) over spans of 16 days,
// degree 18. The Earth: the Earth-moon barycentre's heliocentric position and velocity and its
// barycentric velocity (eraEpv00, plus the moon's share from eraMoon98 at the same instant)
// over spans of 128 days, degree 12; the barycentre moves without the Earth's monthly wobble,
// so a low degree holds it, and the Earth's state is the barycentre's less the moon's share
// from the moon's fit. Their largest error against direct calls, sampled every 0.37 days from
// 1900 to 2100: the Earth's position 4.1e-9 au (0.0008 arcsecond as the sun is seen), its
// velocities 2.0e-9 au a day (1e-11 of the aberration), the moon's position 2.2e-11 au
// (0.002 arcsecond) and velocity 3.8e-11 au a day; the stated bounds, checked at the spans'
// ends and middles (tests/ephemeris/precise_fits_test.cpp), are 5e-9 au, 3e-9 au a day, 3e-11 au
// and 5e-11 au a day.
//
// Times are days from J2000.0, TT. Each thread keeps the spans it used last (four of the
// moon's, two of the Earth's), so a run of nights fits each span once.
//
// fitted_earth_state, fitted_moon_state
//   Given:      tt        TT, days from J2000.0
//   Returned:   the Earth's state as eraEpv00 gives it (and whether tt lies in its years), the
//               moon's geocentric state as eraMoon98 gives it, from the fits of tt's span
//   Notes:      within the stated bounds below of the direct calls
//   Valid:      the years of eraEpv00 (1900 to 2100) and eraMoon98, as precise_sun.h and
//               precise_moon.h; the fits' error is measured over 1900 to 2100
//   References: ERFA eraEpv00, eraMoon98; the fits as precise_chebyshev.h
// direct_earth_state, direct_moon_state
//   Given:      tt (TT)   Returned: the same from eraEpv00 and eraMoon98 at tt itself

constexpr double moon_fit_span = 16;    // days; spans from J2000.0 on, both ways
constexpr double earth_fit_span = 128;  // days
// The stated bounds of the fits' error against direct calls.
constexpr double earth_position_bound = 5e-9;   // au
constexpr double earth_velocity_bound = 3e-9;   // au a day
constexpr double moon_position_bound = 3e-11;   // au
constexpr double moon_velocity_bound = 5e-11;   // au a day

// The Earth's state at one instant, as eraEpv00 gives it.
struct EarthState {
  double heliocentric_position[3];  // au, BCRS axes
  double heliocentric_velocity[3];  // au a day
  double barycentric_velocity[3];   // au a day
  bool within_series_years;         // the instant within 1900 to 2100, the span of eraEpv00's
                                    // fit: its status 0 there, 1 (a warning) beyond
};

// The moon's geocentric position (au) and velocity (au a day), GCRS, as eraMoon98 gives them.
struct MoonState {
  double position[3];
  double velocity[3];
};

// The fitted state; its within_series_years is eraEpv00's own test of the instant (within 100
// Julian years of J2000.0), as a direct call at tt would give it.
EarthState fitted_earth_state(double tt);
MoonState fitted_moon_state(double tt);

// The same from ERFA directly, for the fits' nodes and as their reference.
EarthState direct_earth_state(double tt);
MoonState direct_moon_state(double tt);
