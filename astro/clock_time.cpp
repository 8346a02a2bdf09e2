#include "astro/clock_time.h"

#include <cmath>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double days_per_cycle = 365.25f;            // days of the sidereal-time cycle
constexpr float sidereal_gain_per_day = 0.0657098f;   // hours of sidereal time gained a day
constexpr float sidereal_time_at_cycle_start = -17.405f;  // hours, at 0 h UT of cycle day 0
constexpr float clock_hours_per_sidereal_hour = 0.99727f;

// The day within the cycle of 365.25 days counted from day 0, in [0, 365.25): the whole days
// of d less whole cycles, also for days before the epoch.
float day_in_cycle(DayNumber d) {
  float n = static_cast<float>(std::fmod(std::floor(double{d}), days_per_cycle));
  if (n < 0) n = static_cast<float>(n + days_per_cycle);
  return n;
}

}  // namespace

float sidereal_to_clock_time(float sidereal_time, float longitude, DayNumber d, float zone_offset) {
  const float greenwich = as_single(
      reduce_angle(as_single(degrees_per_hour * sidereal_time - longitude), full_turn) /
      degrees_per_hour);
  const float cycle_day = day_in_cycle(d);
  const float greenwich_at_0h =
      as_single(double{sidereal_gain_per_day} * cycle_day + sidereal_time_at_cycle_start);
  // The sidereal interval since 0 h is brought into the day before it becomes clock hours, so
  // that an interval below 0 is not a day's sidereal gain (3.9 minutes) early.
  const float since_0h =
      reduce_angle(as_single(double{greenwich} - greenwich_at_0h), hours_per_day);
  const float clock = as_single(double{since_0h} * clock_hours_per_sidereal_hour + zone_offset);
  return reduce_angle(clock, hours_per_day);
}
