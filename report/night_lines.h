#pragma once
// A night on the console: the sun's lines, then the moon's, from the computed night.
#include "console/console.h"
#include "night/night.h"

// "Sun" and the day label, the sun's place at 6 p.m., sunset and sunrise, twilight; a night
// without a crossing says so in words.
void write_sun_lines(Console& console, const Night& night);
// "Moon", its place, age, aspect and phase at 9 p.m., and its setting or rising.
void write_moon_lines(Console& console, const Night& night);
