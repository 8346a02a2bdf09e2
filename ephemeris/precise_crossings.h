#pragma once
// When a body's altitude crosses a level within a span of time: sampled, then refined.
//
// altitude_series
//   Given:      sky, body, start and end (UT, days from J2000.0, at most 25 hours apart)
//   Returned:   the heights the search follows (the sun's altitude's sine, the moon's limb's
//               altitude) every two hours and at each turning point between them
// level_crossings
//   Given:      sky, body, series, level (degrees)
//   Returned:   the state at the start, every crossing in the span and the first of each
//               direction, refined to under 0.01 s; or how the body stays
//   Valid:      any year the sky's places hold
//   References: the method below; the turning points by successive parabolic interpolation
//               (Brent, R. P. 1973, Algorithms for Minimization without Derivatives, ch. 5;
//               Press, W. et al. 2007, Numerical Recipes, 3rd ed., 10.3); the root finder as
//               precise_root.h
//
// The altitude is sampled every two hours through the span. A crossing between two samples on
// either side of the level is refined by a bracketing root finder to under 0.01 s. Two
// crossings can also hide between samples on one side, where the body just dips below the
// level and comes back (or just peeps above it): that happens only around a turning point of
// the altitude, a maximum or a minimum. So every sampled turning point (a sample higher, or
// lower, than both its neighbours; or, in the first or last step, where the edge's sample has
// one neighbour, an altitude a second inwards from the edge beyond both theirs) is located by
// parabolas through the three best altitudes found so far, to under a second, and its altitude
// there joins the samples; the altitude so close to a turn is its extreme to under 0.001
// arcsecond. Between two neighbouring entries the altitude then moves one way only, so each
// pair on either side of a level holds one crossing.
// The sun's and the moon's altitudes turn about twice a day, six steps apart; only within a
// few degrees of a pole, where the turns of a day can close in on each other until they vanish,
// can two turns fall within a step, and then the altitude between them moves by less than the
// parabolas' error.
#include <optional>

#include "base/altitude_path.h"
#include "ephemeris/precise_sky.h"

constexpr double sampling_step = 2.0 / 24;    // days: two hours
constexpr int max_altitude_samples = 13 + 1;  // a window of up to 25 hours (a clock's change
                                              // of summer time), both ends
constexpr int max_turning_points = 8;         // a day holds about two
constexpr int max_span_crossings = 8;         // a day holds about two of a level
constexpr int max_searched_levels = 8;        // levels searched together

// A body's altitudes through a span: the samples and, in their places, the turning points
// found between them.
struct AltitudeSeries {
  int count = 0;
  double time[max_altitude_samples + max_turning_points] = {};      // UT, days from J2000.0,
                                                                    // ascending
  double height[max_altitude_samples + max_turning_points] = {};    // the sine of the sun's
                                                                    // altitude; the moon's
                                                                    // limb's altitude, degrees
};

// The body's altitudes from start to end (UT, days from J2000.0, at most 25 hours apart), both
// ends included.
AltitudeSeries altitude_series(const NightSky& sky, SkyBody body, double start, double end);

struct LevelCrossings {
  AltitudePath path = AltitudePath::crosses;  // crosses when the altitude crosses the level at
                                              // least once in the span; else where it stays
  bool starts_above = false;                  // the altitude at the span's start is above it
  int count = 0;                              // crossings in the span, at most the limit above
  double time[max_span_crossings] = {};      // UT, days from J2000.0, ascending: each crossing
                                              // in turn, a setting first when starts_above
  std::optional<double> first_setting;        // UT, days from J2000.0: the first downward
                                              // crossing in the span
  std::optional<double> first_rising;         // the first upward crossing
};

// Where the series crosses the level (degrees), each crossing refined with the body's
// altitude itself.
LevelCrossings level_crossings(const NightSky& sky, SkyBody body, const AltitudeSeries& series,
                               double level);

// The same for count levels at once (at most max_searched_levels; degrees), into crossings[]:
// every crossing of them all refined together, step by step, so that the altitudes of a step,
// independent of one another, overlap in the processor. Each is the crossing that
// level_crossings() gives.
void levels_crossings(const NightSky& sky, SkyBody body, const AltitudeSeries& series,
                      const double levels[], int count, LevelCrossings crossings[]);
