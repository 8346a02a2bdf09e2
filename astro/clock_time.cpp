#include "astro/clock_time.h"

#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double days_per_cycle = 365.25f;            // days of the sidereal-time cycle
constexpr float sidereal_gain_per_day = 0.0657098f;   // hours of sidereal time gained a day
constexpr float sidereal_time_at_cycle_start = -17.405f;  // hours, at 0 h UT of cycle day 0
// Whole cycles below which the remainder is taken by one product: 2^31.
constexpr double exact_cycles_limit = 2147483648.0;

// fmod(days, days_per_cycle) of a whole number of days. Below 2^31 cycles the quotient cut
// toward 0 is exact (365.25 is 1461 / 4, so a quotient that is not whole lies at least 1/1461
// from one, far beyond a double's rounding there), its product with the cycle fits 53 bits and
// the difference is the exact remainder, with the sign of days, as fmod gives it.
double whole_days_remainder(double days) {
  const double quotient = days / days_per_cycle;
  if (std::fabs(quotient) < exact_cycles_limit)
    return days - static_cast<double>(static_cast<std::int64_t>(quotient)) * days_per_cycle;
  return std::fmod(days, days_per_cycle);
}

// The day within the cycle of 365.25 days counted from day 0, in [0, 365.25): the whole days
// of d less whole cycles, also for days before the epoch.
float day_in_cycle(DayNumber d) {
  float n = static_cast<float>(whole_days_remainder(std::floor(double{d})));
  if (n < 0) n = static_cast<float>(n + days_per_cycle);
  return n;
}

}  // namespace

float greenwich_sidereal_at_0h(DayNumber d) {
  return as_single(double{sidereal_gain_per_day} * day_in_cycle(d) + sidereal_time_at_cycle_start);
}

float clock_time_of_sidereal(float sidereal_time, float longitude, float greenwich_at_0h,
                             float zone_offset) {
  const float greenwich = as_single(
      reduce_angle(as_single(degrees_per_hour * sidereal_time - longitude), full_turn) /
      degrees_per_hour);
  // The sidereal interval since 0 h is brought into the day before it becomes clock hours, so
  // that an interval below 0 is not a day's sidereal gain (3.9 minutes) early.
  const float since_0h =
      reduce_angle(as_single(double{greenwich} - greenwich_at_0h), hours_per_day);
  const float clock = as_single(double{since_0h} * clock_hours_per_sidereal_hour + zone_offset);
  return reduce_angle(clock, hours_per_day);
}

float sidereal_to_clock_time(float sidereal_time, float longitude, DayNumber d, float zone_offset) {
  return clock_time_of_sidereal(sidereal_time, longitude, greenwich_sidereal_at_0h(d),
                                zone_offset);
}
