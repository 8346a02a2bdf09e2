#pragma once
// The name of the moon's phase and the evening event the report gives for it.
#include <string_view>

enum class MoonEvent { setting, rising };

struct MoonPhase {
  std::string_view name;  // "New moon", "Waxing crescent", ... "Waning crescent"
  MoonEvent event;   // the setting while the aspect is below 190 degrees, the rising from 190 on
};

// The phase for the moon's aspect to the sun, degrees in (0, 360].
MoonPhase moon_phase(float aspect);
// The moon's age in days for its aspect: the part of the 29.5306-day month since new moon.
float moon_age(float aspect);
