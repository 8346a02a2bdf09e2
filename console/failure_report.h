#pragma once
// The report of a failure or a keyboard interrupt that ends the program.
#include <string>

#include "console/console.h"

// Back in text mode: the message and where it happened on a new line, the line
// "Hit any key to return to system", then one key (the end of input counts as one).
void report_ending(Console& console, const std::string& message, const std::string& where);
