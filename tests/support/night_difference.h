/*
 * Finds where two computed nights part, so that a failing test can name the field and not just
 * report a mismatch. The overloads of same() compare optional values and crossings through bits(),
 * and night_difference() goes through the night's fields first. Only when these agree does it turn
 * both nights into records and compare those column by column, so a record difference is reported
 * only for nights whose compared fields match.
 */
#pragma once
// Two nights compared bit for bit, every field of the night and of its record: for
// compute_nights() against compute_night().
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "night/night.h"
#include "record/night_encoding.h"

namespace night_difference_detail {

// Comparing bits is stricter than ==: 0.0 and -0.0 differ, while a NaN equals a NaN with the same
// bits.
inline std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Two empty values agree; the test of a keeps the dereferences from running on them.
inline bool same(const std::optional<float>& a, const std::optional<float>& b) {
  return a.has_value() == b.has_value() && (!a || bits(*a) == bits(*b));
}

inline bool same(const SunCrossings& a, const SunCrossings& b) {
  return a.path == b.path && same(a.evening_pm, b.evening_pm) && same(a.morning_am, b.morning_am);
}

inline bool same(const std::optional<TwelveHourTime>& a, const std::optional<TwelveHourTime>& b) {
  return a.has_value() == b.has_value() && (!a || (bits(a->hours) == bits(b->hours) &&
                                                   a->half == b->half));
}

}  // namespace night_difference_detail

// The first field of the two nights whose bits differ, by name, then the first column of their
// records (night_record()) that differs; empty when every field agrees.
inline std::string night_difference(const Night& a, const Night& b) {
  using night_difference_detail::bits;
  using night_difference_detail::same;
  // Member pointers let one loop serve all the plain float fields; their order here decides which
  // name is reported first.
  const struct {
    const char* name;
    float Night::*value;
  } numbers[] = {
      {"day_label", &Night::day_label},
      {"sun_ra_hours", &Night::sun_ra_hours},
      {"sun_dec_degrees", &Night::sun_dec_degrees},
      {"moon_ra_hours", &Night::moon_ra_hours},
      {"moon_dec_degrees", &Night::moon_dec_degrees},
      {"moon_age_days", &Night::moon_age_days},
      {"moon_aspect_degrees", &Night::moon_aspect_degrees},
      {"six_pm", &Night::six_pm},
  };
  for (const auto& number : numbers)
    if (bits(a.*number.value) != bits(b.*number.value)) return number.name;
  if (!same(a.sunset_sunrise, b.sunset_sunrise)) return "sunset_sunrise";
  if (!same(a.twilight, b.twilight)) return "twilight";
  if (a.moon != b.moon) return "moon";
  if (!same(a.moon_event, b.moon_event)) return "moon_event";
  if (a.phase.name != b.phase.name || a.phase.event != b.phase.event) return "phase";
  // A value on either side counts as a difference, even when both nights hold the same one.
  if (a.moon_sky.has_value() || b.moon_sky.has_value()) return "moon_sky (the precise only)";
  const SunPosition& s = a.evening_sun;
  const SunPosition& t = b.evening_sun;
  if (bits(s.ecliptic.longitude) != bits(t.ecliptic.longitude) ||
      bits(s.ecliptic.latitude) != bits(t.ecliptic.latitude) ||
      bits(s.mean_anomaly) != bits(t.mean_anomaly))
    return "evening_sun";
  const NightRecord x = night_record(a), y = night_record(b);
  for (const RecordField& field : record_fields) {
    // A column without a number pointer is compared through its text pointer.
    const bool differs = field.number ? bits(x.*field.number) != bits(y.*field.number)
                                      : x.*field.text != y.*field.text;
    if (differs) return "record column " + std::to_string(field.column);
  }
  return {};
}
