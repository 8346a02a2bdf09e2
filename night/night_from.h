#pragma once
// A report's night from the ephemeris the user chose.
#include <functional>

#include "night/night.h"

// Which computation a report's nights come from.
enum class Ephemeris {
  model,    // the mean-orbit model: compute_night()
  precise,  // ERFA's positions, events found by sampling: compute_precise_night()
};

// The night whose local date begins at the day number date, from the ephemeris. sun_ready, when
// given, is called with the night's sun half (fields 1 to 7 and the sun's states) before the
// moon's half is computed, so that a failure of the model's moon comes after the sun's lines
// are shown; the precise night is computed whole, then handed to it.
Night night_from(Ephemeris ephemeris, const NightSite& site, DayNumber date, float day_label,
                 const std::function<void(const Night&)>& sun_ready = {});
