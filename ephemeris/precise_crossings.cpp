#include "ephemeris/precise_crossings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ephemeris/precise_root.h"

namespace {

// What the search follows and compares with a level: the sine of the sun's altitude, which
// takes no arcsine and crosses the sine of a level when the altitude crosses the level, and the
// altitude of the moon's limb in degrees.
double search_height(const NightSky& sky, SkyBody body, double ut) {
  if (body == SkyBody::sun_centre) return sky_sun_altitude_sine(sky, ut);
  return sky_altitude(sky, body, ut);
}

double search_level(SkyBody body, double level) {
  if (body == SkyBody::sun_centre) return std::sin(level * (std::numbers::pi / 180));
  return level;
}

constexpr double crossing_tolerance = 0.01 / 86400;  // days: a hundredth of a second
constexpr double turn_tolerance = 1.0 / 86400;       // days: a second
constexpr int max_turn_steps = 8;                    // parabolas; two or three are taken
constexpr double edge_probe = 1.0 / 86400;           // days: a second inwards from an edge

// Three instants a < b < c about a turn, their heights, b's the extreme of the three (the
// highest about a maximum, the lowest about a minimum).
struct TurnBracket {
  double a, b, c;
  double fa, fb, fc;
};

// Where the parabola through the bracket's three points turns, or b when they lie on a line.
double bracket_vertex(const TurnBracket& k) {
  const double p = (k.b - k.a) * (k.fb - k.fc), q = (k.b - k.c) * (k.fb - k.fa);
  if (p == q) return k.b;
  return k.b - 0.5 * ((k.b - k.a) * p - (k.b - k.c) * q) / (p - q);
}

// The turn within the bracket, to turn_tolerance: each parabola's vertex replaces the end on
// its side, or the middle when it is the more extreme; the instant and height of the most
// extreme point found.
void refine_turn(const NightSky& sky, SkyBody body, TurnBracket& k) {
  const double sense = k.fb > k.fa ? 1 : -1;  // +1 about a maximum, -1 about a minimum
  for (int step = 0; step < max_turn_steps; ++step) {
    const double x = bracket_vertex(k);
    if (!(x > k.a && x < k.c) || std::fabs(x - k.b) < turn_tolerance) return;
    const double fx = search_height(sky, body, x);
    const bool beyond = sense * (fx - k.fb) > 0;
    if (x < k.b) {
      if (beyond) k.c = k.b, k.fc = k.fb, k.b = x, k.fb = fx;
      else k.a = x, k.fa = fx;
    } else {
      if (beyond) k.a = k.b, k.fa = k.fb, k.b = x, k.fb = fx;
      else k.c = x, k.fc = fx;
    }
  }
}

// The samples' turning points, located and with their heights, ascending.
struct TurningPoints {
  int count = 0;
  double time[max_turning_points] = {};
  double height[max_turning_points] = {};
};

void add_turn(TurningPoints& turns, double time, double height) {
  if (turns.count < max_turning_points) {
    turns.time[turns.count] = time;
    turns.height[turns.count++] = height;
  }
}

// A turn about sample k, which is higher (or lower) than both its neighbours.
void add_sampled_turn(const NightSky& sky, SkyBody body, const double time[],
                      const double height[], int k, TurningPoints& turns) {
  TurnBracket bracket{time[k - 1], time[k], time[k + 1],
                      height[k - 1], height[k], height[k + 1]};
  refine_turn(sky, body, bracket);
  add_turn(turns, bracket.b, bracket.fb);
}

// A turn between the sample at the span's edge and its neighbour, which no sample shows: the
// height a second inwards from the edge is beyond both theirs (higher than both about a
// maximum, lower about a minimum), and brackets the turn with them.
void add_edge_turn(const NightSky& sky, SkyBody body, double edge, double edge_height,
                   double next, double next_height, TurningPoints& turns) {
  const double probe = edge + (next > edge ? edge_probe : -edge_probe);
  const double probe_height = search_height(sky, body, probe);
  const bool maximum = probe_height > edge_height && probe_height > next_height;
  const bool minimum = probe_height < edge_height && probe_height < next_height;
  if (!maximum && !minimum) return;
  TurnBracket bracket = edge < next
      ? TurnBracket{edge, probe, next, edge_height, probe_height, next_height}
      : TurnBracket{next, probe, edge, next_height, probe_height, edge_height};
  refine_turn(sky, body, bracket);
  add_turn(turns, bracket.b, bracket.fb);
}

// The turns between the samples: at every sample that is higher (or lower) than both its
// neighbours, and in the first or last step of the span, where the sample at the edge has only
// one neighbour.
TurningPoints turning_points(const NightSky& sky, SkyBody body, const double time[],
                             const double height[], int count) {
  TurningPoints turns;
  if (count < 3) return turns;
  add_edge_turn(sky, body, time[0], height[0], time[1], height[1], turns);
  for (int k = 1; k + 1 < count; ++k) {
    const double d1 = height[k] - height[k - 1], d2 = height[k + 1] - height[k];
    if ((d1 > 0 && d2 <= 0) || (d1 < 0 && d2 >= 0))
      add_sampled_turn(sky, body, time, height, k, turns);
  }
  add_edge_turn(sky, body, time[count - 1], height[count - 1], time[count - 2],
                height[count - 2], turns);
  // Located, two turns within a step of each other (near a pole) may have changed places.
  for (int i = 1; i < turns.count; ++i)
    for (int j = i; j > 0 && turns.time[j] < turns.time[j - 1]; --j) {
      std::swap(turns.time[j], turns.time[j - 1]);
      std::swap(turns.height[j], turns.height[j - 1]);
    }
  return turns;
}

// A crossing being refined: its search, the level it passes (as the search follows it), and
// which of the levels searched together it belongs to.
struct CrossingSearch {
  RootSearch search;
  double height;
  int level;
};

constexpr int max_crossing_searches = max_searched_levels * max_span_crossings;

struct CrossingSearches {
  int count = 0;
  CrossingSearch search[max_crossing_searches];
};

// A search for every pair of neighbouring entries of the series on either side of the level
// (degrees), the index-th of the levels searched together; the state at the start into its
// crossings.
void add_level_searches(SkyBody body, const AltitudeSeries& series, double level, int index,
                        LevelCrossings& crossings, CrossingSearches& searches) {
  const double height = search_level(body, level);
  crossings.starts_above = series.count > 0 && series.height[0] > height;
  for (int i = 0, found = 0; i + 1 < series.count && found < max_span_crossings; ++i) {
    if ((series.height[i + 1] > height) == (series.height[i] > height)) continue;
    searches.search[searches.count++] = {
        root_search(series.time[i], series.time[i + 1], series.height[i] - height,
                    series.height[i + 1] - height),
        height, index};
    ++found;
  }
}

// Every search to its end, all a step at a time: every search's next point first, then the
// heights there, which depend on nothing but the points, then every search takes its own.
void run_searches(const NightSky& sky, SkyBody body, CrossingSearches& searches) {
  for (bool searching = true; searching;) {
    searching = false;
    double point[max_crossing_searches], value[max_crossing_searches];
    bool wanted[max_crossing_searches];
    for (int k = 0; k < searches.count; ++k) {
      const std::optional<double> x = next_root_point(searches.search[k].search,
                                                      crossing_tolerance);
      wanted[k] = x.has_value();
      if (wanted[k]) point[k] = *x, searching = true;
    }
    for (int k = 0; k < searches.count; ++k)
      if (wanted[k]) value[k] = search_height(sky, body, point[k]) - searches.search[k].height;
    for (int k = 0; k < searches.count; ++k)
      if (wanted[k]) take_root_value(searches.search[k].search, value[k], crossing_tolerance);
  }
}

// The first setting and rising of a level's crossings, which turn the state at the start in
// turn; or how the body stays.
void settle_directions(LevelCrossings& level) {
  bool above = level.starts_above;
  for (int i = 0; i < level.count; ++i) {
    std::optional<double>& first = above ? level.first_setting : level.first_rising;
    if (!first) first = level.time[i];
    above = !above;
  }
  if (level.count == 0)
    level.path = level.starts_above ? AltitudePath::stays_above : AltitudePath::stays_below;
}

}  // namespace

AltitudeSeries altitude_series(const NightSky& sky, SkyBody body, double start, double end) {
  const int count = std::clamp(static_cast<int>(std::ceil((end - start) / sampling_step)), 2,
                               max_altitude_samples - 1) + 1;
  const double step = (end - start) / (count - 1);
  double time[max_altitude_samples], height[max_altitude_samples];
  for (int k = 0; k < count; ++k) {
    time[k] = k + 1 < count ? start + k * step : end;
    height[k] = search_height(sky, body, time[k]);
  }
  const TurningPoints turns = turning_points(sky, body, time, height, count);
  AltitudeSeries series;
  for (int k = 0, turn = 0; k < count || turn < turns.count;) {
    const bool take_turn = turn < turns.count && (k == count || turns.time[turn] < time[k]);
    if (take_turn) {
      series.time[series.count] = turns.time[turn];
      series.height[series.count] = turns.height[turn++];
    } else {
      series.time[series.count] = time[k];
      series.height[series.count] = height[k];
      ++k;
    }
    ++series.count;
  }
  return series;
}

void levels_crossings(const NightSky& sky, SkyBody body, const AltitudeSeries& series,
                      const double levels[], int count, LevelCrossings crossings[]) {
  count = std::clamp(count, 0, max_searched_levels);
  CrossingSearches searches;
  for (int j = 0; j < count; ++j) {
    crossings[j] = LevelCrossings{};
    add_level_searches(body, series, levels[j], j, crossings[j], searches);
  }
  run_searches(sky, body, searches);
  // The searches go level by level, each level's in time order.
  for (int k = 0; k < searches.count; ++k) {
    LevelCrossings& level = crossings[searches.search[k].level];
    level.time[level.count++] = searches.search[k].search.x;
  }
  for (int j = 0; j < count; ++j) settle_directions(crossings[j]);
}

LevelCrossings level_crossings(const NightSky& sky, SkyBody body, const AltitudeSeries& series,
                               double level) {
  LevelCrossings crossings;
  levels_crossings(sky, body, series, &level, 1, &crossings);
  return crossings;
}
