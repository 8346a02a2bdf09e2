#pragma once
// The calendar date of a night for the summary: the Gregorian date whose day number the night
// was computed for, so that the dates run on through the real calendar (December 31, then
// January 1) while the day labels count on past the month's end.
#include <string>

#include "astro/day_number.h"

// "YYYY-MM-DD" of the day number's date (a fraction of a day is cut; an impossible date such as
// February 30 reads as the day it counts as, March 2). Beyond the years -32767 to 32767 of the
// standard calendar, "far future" or "far past".
std::string calendar_date_text(DayNumber date);
