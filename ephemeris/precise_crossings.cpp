#include "ephemeris/precise_crossings.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/precise_root.h"

namespace {

constexpr double crossing_tolerance = 0.01 / 86400;  // days: a hundredth of a second

// The turning points of a body's sampled altitudes.
struct TurningPoints {
  int count = 0;
  double time[max_turning_points] = {};
};

// Where the parabola through three samples a step apart turns, in steps from the middle one;
// d1 and d2 are the rises from the first to the middle and from the middle to the last.
double parabola_turn(double d1, double d2) { return (d1 + d2) / (2 * (d1 - d2)); }

void add_turn(TurningPoints& turns, double time) {
  if (turns.count < max_turning_points) turns.time[turns.count++] = time;
}

// The turns between the samples: at every sample that is higher (or lower) than both its
// neighbours, and in the first or last half step of the span, where the sample at the edge
// has only one neighbour.
TurningPoints turning_points(const double time[], const double altitude[], int count,
                             double step) {
  TurningPoints turns;
  if (count < 3) return turns;
  const double first_d1 = altitude[1] - altitude[0], first_d2 = altitude[2] - altitude[1];
  if (first_d1 != first_d2) {
    const double x = parabola_turn(first_d1, first_d2);
    if (x > -1 && x < -0.5) add_turn(turns, time[1] + x * step);
  }
  for (int k = 1; k + 1 < count; ++k) {
    const double d1 = altitude[k] - altitude[k - 1], d2 = altitude[k + 1] - altitude[k];
    if ((d1 > 0 && d2 <= 0) || (d1 < 0 && d2 >= 0))
      add_turn(turns, time[k] + parabola_turn(d1, d2) * step);
  }
  const double last_d1 = altitude[count - 2] - altitude[count - 3];
  const double last_d2 = altitude[count - 1] - altitude[count - 2];
  if (last_d1 != last_d2) {
    const double x = parabola_turn(last_d1, last_d2);
    if (x > 0.5 && x < 1) add_turn(turns, time[count - 2] + x * step);
  }
  return turns;
}

// The instant in [low, high] at which the altitude passes the level, to under 0.01 s, from the
// altitudes at both ends (on either side of the level).
double refined_crossing(const NightSky& sky, SkyBody body, double level, double low,
                        double high, double low_altitude, double high_altitude) {
  const auto above_level = [&](double ut) { return sky_altitude(sky, body, ut) - level; };
  return bracketed_root(above_level, low, high, low_altitude - level, high_altitude - level,
                        crossing_tolerance);
}

}  // namespace

AltitudeSeries altitude_series(const NightSky& sky, SkyBody body, double start, double end) {
  const int count = std::clamp(static_cast<int>(std::ceil((end - start) / sampling_step)), 2,
                               max_altitude_samples - 1) + 1;
  const double step = (end - start) / (count - 1);
  double time[max_altitude_samples], altitude[max_altitude_samples];
  for (int k = 0; k < count; ++k) {
    time[k] = k + 1 < count ? start + k * step : end;
    altitude[k] = sky_altitude(sky, body, time[k]);
  }
  const TurningPoints turns = turning_points(time, altitude, count, step);
  AltitudeSeries series;
  for (int k = 0, turn = 0; k < count || turn < turns.count;) {
    const bool take_turn = turn < turns.count && (k == count || turns.time[turn] < time[k]);
    if (take_turn) {
      series.time[series.count] = turns.time[turn++];
      series.altitude[series.count] = sky_altitude(sky, body, series.time[series.count]);
    } else {
      series.time[series.count] = time[k];
      series.altitude[series.count] = altitude[k];
      ++k;
    }
    ++series.count;
  }
  return series;
}

LevelCrossings level_crossings(const NightSky& sky, SkyBody body, const AltitudeSeries& series,
                               double level) {
  LevelCrossings crossings;
  crossings.starts_above = series.count > 0 && series.altitude[0] > level;
  for (int i = 0; i + 1 < series.count && crossings.count < max_span_crossings; ++i) {
    const bool was_above = series.altitude[i] > level;
    if ((series.altitude[i + 1] > level) == was_above) continue;
    const double when = refined_crossing(sky, body, level, series.time[i], series.time[i + 1],
                                         series.altitude[i], series.altitude[i + 1]);
    crossings.time[crossings.count++] = when;
    std::optional<double>& first = was_above ? crossings.first_setting : crossings.first_rising;
    if (!first) first = when;
  }
  if (crossings.count == 0)
    crossings.path = crossings.starts_above ? AltitudePath::stays_above : AltitudePath::stays_below;
  return crossings;
}
