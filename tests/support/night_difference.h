#pragma once
// Two nights compared bit for bit, every field: for compute_nights() against compute_night().
#include <bit>
#include <cstdint>
#include <string>

#include "night/night.h"

// The first field of the two nights whose bits differ, by name; empty when every field agrees.
inline std::string night_difference(const Night& a, const Night& b) {
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  for (const RecordField& field : record_fields) {
    const bool differs = field.number ? bits(a.record.*field.number) != bits(b.record.*field.number)
                                      : a.record.*field.text != b.record.*field.text;
    if (differs) return "record column " + std::to_string(field.column);
  }
  if (a.sunset_sunrise != b.sunset_sunrise) return "sunset path";
  if (a.twilight != b.twilight) return "twilight path";
  if (a.moon != b.moon) return "moon path";
  if (a.phase.name != b.phase.name || a.phase.event != b.phase.event) return "phase";
  if (bits(a.six_pm) != bits(b.six_pm)) return "six_pm";
  const SunPosition& s = a.evening_sun;
  const SunPosition& t = b.evening_sun;
  if (bits(s.ecliptic.longitude) != bits(t.ecliptic.longitude) ||
      bits(s.ecliptic.latitude) != bits(t.ecliptic.latitude) ||
      bits(s.mean_anomaly) != bits(t.mean_anomaly))
    return "evening sun";
  return {};
}
