#pragma once
// A plain decimal number as a person writes it on a command line: "51.5", "-0.12", "+3", ".5".
#include <optional>
#include <string_view>

// The value of a sign, digits and at most one point (at least one digit); no blanks, no
// exponent, no hex. None for anything else.
std::optional<double> decimal_from_text(std::string_view text);

// A whole number of decimal digits with an optional sign; none for anything else or beyond int.
std::optional<int> whole_number_from_text(std::string_view text);
