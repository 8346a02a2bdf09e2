#pragma once
// Number texts: the free number format and the two formatted fields "###" and "####.##".
#include <string>
#include <string_view>

// Sign (blank or "-"), up to 7 significant digits in plain or exponent form, one trailing blank.
std::string free_number_text(float x);

// The field "###" or "####.##": right-aligned, halves away from zero, "%" ahead of an overfull text.
std::string field_number_text(float x, std::string_view pattern);
