#pragma once
// Steps of compute_nights() over a column of nights, eight nights an instruction with AVX-512,
// for the processors that have it. Each takes the same operations in the same order as the
// astronomy routine it stands for, on values rounded to single precision where the routine
// stores them, so that every night comes out bit for bit as the routine gives it.
// Built by GCC on x86-64 only (KESTAVO_NIGHT_LANES); column_maths.h offers them with the
// AVX-512 functions.
// A column holds its n values and then, up to the next multiple of lane_width, values that are
// finite (they are computed and written over, never used).
#include <cstddef>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KESTAVO_NIGHT_LANES 1
#endif

constexpr std::size_t lane_width = 8;

struct NightLanes {
  // The sidereal times of rise_set_from_cosine() from the cosine of the hour angle, the
  // arctangent of arc_sine_half_tangent() of it and the right ascension (degrees): hours in
  // (0, 24], 0 for a body that does not cross (cosine beyond [-1, 1]).
  void (*rise_set_times)(std::size_t n, const float* cosine, const double* arctangent,
                         const float* right_ascension, float* setting, float* rising);
  // clock_time_of_sidereal() of the sidereal times (hours) with the Greenwich sidereal times at
  // 0 h of their days, for the site's longitude and zone offset: clock hours in (0, 24].
  void (*clock_times)(std::size_t n, const float* sidereal_time, const float* greenwich_at_0h,
                      float longitude, float zone_offset, float* clock);
};

#if KESTAVO_NIGHT_LANES
// The lanes with AVX-512 F, for a processor that has it.
extern const NightLanes avx512_lanes;
#endif
