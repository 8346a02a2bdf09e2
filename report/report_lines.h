#pragma once
// The console lines of the report: a label followed by numbers in the free number format.
#include <string_view>

// The text and the end of its line.
void write_line(std::string_view text);
// The label, the whole hours and the minutes of a value in hours, and the text after them:
// "  Sets ......................." then " 5 : 45  p.m.".
void write_clock_line(std::string_view label, float hours, std::string_view half);
// The label, the whole hours of a right ascension in hours, "h ", its minutes and "m".
void write_right_ascension_line(std::string_view label, float hours);
// The label, the declination rounded to the nearest quarter degree and "degrees".
void write_declination_line(std::string_view label, float degrees);
// The label and the value, unrounded, then the text after it.
void write_value_line(std::string_view label, float value, std::string_view after);
