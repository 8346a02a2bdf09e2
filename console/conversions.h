#pragma once
// Text to number, the system date, and the small text operations.
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// Reads a number as typed: blanks ignored, sign, digits, point, E/D exponent, &H hex, &O octal.
// A text with no number gives 0; a value beyond single precision fails with "Overflow".
float number_from_text(std::string_view text);

// The date the program takes as the computer's date, as mm-dd-yyyy (10 characters): the given
// one (--today), else the clock's local date when asked.
std::string date_text(const std::optional<ClockDate>& given);

std::string upper_case(std::string_view text);                        // a-z to A-Z only
std::string left_part(std::string_view text, std::size_t n);          // first n characters
std::string right_part(std::string_view text, std::size_t n);         // last n characters
std::string middle_part(std::string_view text, std::size_t position, std::size_t n);  // from 1-based position
