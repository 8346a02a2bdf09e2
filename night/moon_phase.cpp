#include "night/moon_phase.h"

#include "base/single.h"
#include "base/units.h"

namespace {

constexpr double synodic_month = 29.5306f;  // days from new moon to new moon

struct PhaseRow {
  float lowest_aspect;  // degrees: the row holds from here up to the next row's bound
  const char* name;
  MoonEvent event;
};

constexpr PhaseRow phase_table[] = {
    {0, "New moon", MoonEvent::setting},
    {10, "Waxing crescent", MoonEvent::setting},
    {80, "First quarter", MoonEvent::setting},
    {100, "Waxing gibbous", MoonEvent::setting},
    {170, "Full moon", MoonEvent::setting},
    {190, "Waning gibbous", MoonEvent::rising},
    {260, "Last quarter", MoonEvent::rising},
    {280, "Waning crescent", MoonEvent::rising},
    {350, "New moon", MoonEvent::rising},
};

}  // namespace

MoonPhase moon_phase(float aspect) {
  const PhaseRow* found = &phase_table[0];
  for (const PhaseRow& row : phase_table)
    if (aspect >= row.lowest_aspect) found = &row;
  return {found->name, found->event};
}

float moon_age(float aspect) { return as_single(aspect * synodic_month / full_turn); }
