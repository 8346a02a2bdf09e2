#pragma once
// A night on the console: the sun's lines, then the moon's, from the computed night.
#include "console/console.h"
#include "night/moon_night.h"
#include "night/night.h"

// The sun's evening event (hours after noon, [0, 24)) as the console shows it, with the half
// of the day its clock hour has: 12 and more after noon is " a.m.", and the noon and midnight
// hours are shown as 12.
TwelveHourTime evening_clock_time(float hours_after_noon);
// The sun's morning event (hours after midnight, [-12, 12)) as the console shows it: below 0
// (before midnight) " p.m.", and the midnight and noon hours shown as 12.
TwelveHourTime morning_clock_time(float hours_after_midnight);

// "Sun" and the day label, the sun's place at 6 p.m., sunset and sunrise, twilight; a night
// without a crossing says so in words, and an event of a pair that does not come in the window
// is "none after noon" (an evening one) or "none before noon" (a morning one) after its label.
void write_sun_lines(Console& console, const Night& night);
// "Moon", its place, age, aspect and phase at 9 p.m., and its setting or rising: the event the
// night holds, as the phase's event names it.
void write_moon_lines(Console& console, const Night& night);
