#include "night/night_lanes.h"

#if KESTAVO_NIGHT_LANES
#include <immintrin.h>

#include <cstring>

#include "astro/angles.h"
#include "astro/clock_time.h"
#include "base/single.h"
#include "base/units.h"

// Only the functions below take AVX-512; everything the headers above hold stays as it is
// built for every processor.
#pragma GCC push_options
#pragma GCC target("avx512f")

namespace {

// Eight doubles, each holding a value of single precision where the routine stores a float;
// eight floats; the comparison of two lanes (all bits set where it holds).
using Lanes = double __attribute__((vector_size(lane_width * sizeof(double))));
using SingleLanes = float __attribute__((vector_size(lane_width * sizeof(float))));
using LaneMask = long long __attribute__((vector_size(lane_width * sizeof(long long))));

bool any_lane(LaneMask mask) { return _mm512_test_epi64_mask(mask, mask) != 0; }

Lanes load(const float* values) {
  SingleLanes singles;
  std::memcpy(&singles, values, sizeof singles);
  return __builtin_convertvector(singles, Lanes);
}
Lanes load(const double* values) {
  Lanes lanes;
  std::memcpy(&lanes, values, sizeof lanes);
  return lanes;
}
void store(Lanes lanes, float* values) {
  const SingleLanes singles = __builtin_convertvector(lanes, SingleLanes);
  std::memcpy(values, &singles, sizeof singles);
}

// static_cast<float>() of each lane.
Lanes to_single(Lanes x) {
  return __builtin_convertvector(__builtin_convertvector(x, SingleLanes), Lanes);
}

// as_single() of each lane: fails with "Overflow" when one is beyond the single range or not a
// number (x - x is 0 for every finite x).
Lanes as_single(Lanes x) {
  const Lanes stored = to_single(x);
  if (any_lane(!(stored - stored == 0))) fail_single_overflow();
  return stored;
}

// The far lanes of reduced(), by reduce_far_angle() lane by lane.
Lanes reduced_far(Lanes w, Lanes value, double range, LaneMask far) {
  for (std::size_t k = 0; k < lane_width; ++k)
    if (far[k]) w[k] = reduce_far_angle(static_cast<float>(value[k]), static_cast<float>(range));
  return w;
}

// reduce_angle() of each lane (a float) by the range: the near values by one range off or on
// and one more on at or below 0, the far ones beyond two ranges either way (rare) apart.
inline Lanes reduced(Lanes value, double range) {
  Lanes w = value > range ? value - range : (value <= -range ? value + range : value);
  w = to_single(w <= 0 ? w + range : w);
  const LaneMask far = !((value > -2 * range) & (value <= 2 * range));
  if (any_lane(far)) [[unlikely]]
    return reduced_far(w, value, range, far);
  return w;
}

void rise_set_times(std::size_t n, const float* cosine, const double* arctangent,
                    const float* right_ascension, float* setting, float* rising) {
  const double quarter = quarter_turn();
  for (std::size_t i = 0; i < n; i += lane_width) {
    // arc_cosine_from_arc_sine(arc_sine_from_arctangent()), then the hour angle in degrees.
    const Lanes arc = to_single(quarter - to_single(2 * load(arctangent + i)));
    const Lanes hour_angle = as_single(arc * double{degrees_per_radian});
    const Lanes ra = load(right_ascension + i);
    const Lanes up =
        as_single(reduced(as_single(ra - hour_angle + full_turn), full_turn) / degrees_per_hour);
    const Lanes down =
        as_single(reduced(as_single(ra + hour_angle), full_turn) / degrees_per_hour);
    const Lanes c = load(cosine + i);
    const LaneMask crosses = (c >= -1) & (c <= 1);
    store(crosses ? up : Lanes{}, rising + i);
    store(crosses ? down : Lanes{}, setting + i);
  }
}

void clock_times(std::size_t n, const float* sidereal_time, const float* greenwich_at_0h,
                 float longitude, float zone_offset, float* clock) {
  for (std::size_t i = 0; i < n; i += lane_width) {
    const Lanes greenwich = as_single(
        reduced(as_single(degrees_per_hour * load(sidereal_time + i) - double{longitude}),
                full_turn) /
        degrees_per_hour);
    const Lanes since_0h = reduced(as_single(greenwich - load(greenwich_at_0h + i)), hours_per_day);
    const Lanes hours =
        as_single(since_0h * double{clock_hours_per_sidereal_hour} + double{zone_offset});
    store(reduced(hours, hours_per_day), clock + i);
  }
}

}  // namespace

#pragma GCC pop_options

const NightLanes avx512_lanes{rise_set_times, clock_times};
#endif
