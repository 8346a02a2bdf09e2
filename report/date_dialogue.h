#pragma once
// The night's date: asked for on the first night of a report run, one day on after that.
#include <optional>

#include "astro/calendar_date.h"
#include "astro/day_number.h"
#include "console/console.h"
#include "platform/clock.h"

// The date of the run's nights as they go by.
struct RunDate {
  CalendarDate current_date;  // the date of the last night produced, the day a running count
  bool date_is_set = false;   // true once a night of the run has been produced
  std::optional<ClockDate> computer_date;  // the date taken as the computer's (--today); none:
                                           // the clock's local date when the first night asks
};

// The day number of 0 h on the night's date. While date_is_set is false it shows the computer's
// date and asks whether to use it or to enter another ("Invalid month" asks again); otherwise
// the current date's day moves on by one. The date is kept in the run's date.
DayNumber day_number_for_night(Console& console, RunDate& run_date);
