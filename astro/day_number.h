#pragma once
// The day count that every astronomical routine takes as its time argument.
#include "astro/calendar_date.h"

// Days from 0 h on 1979 December 31 (1980 January 1 is day 1), single precision; the callers
// shift it by the zone offset and the time of day so that the routines see universal time.
using DayNumber = float;

// The day number of 0 h on the date. Exact for every whole-number Gregorian date; a running
// day (June 32) counts on linearly and a fractional day or month counts unchanged. A date too
// far out for single precision fails with "Overflow".
DayNumber day_number(CalendarDate date);
