#pragma once
// The console lines of the report: a label followed by numbers in the free number format.
#include <string_view>

#include "console/console.h"

// Whole minutes of an hour value t, 0 to 59, cut not rounded: 7.99 gives 59, -0.25 gives 45.
float minutes_of(float t);
// x to the nearest multiple of 0.25, halves upward: 0.375 gives 0.5, -0.125 gives 0.
float round_to_quarter(float x);

// The label, the whole hours and the minutes of a value in hours, and the text after them:
// "  Sets ......................." then " 5 : 45  p.m.".
void write_clock_line(Console& console, std::string_view label, float hours, std::string_view half);
// The label, the whole hours of a right ascension in hours, "h ", its minutes and "m".
void write_right_ascension_line(Console& console, std::string_view label, float hours);
// The label, the declination rounded to the nearest quarter degree and "degrees".
void write_declination_line(Console& console, std::string_view label, float degrees);
// The label and the value, unrounded, then the text after it.
void write_value_line(Console& console, std::string_view label, float value, std::string_view after);
