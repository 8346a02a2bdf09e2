#pragma once
// The night's date: asked for on the first night of a report run, one day on after that.
#include "app/program_state.h"
#include "astro/day_number.h"

// The day number of 0 h on the night's date. While date_is_set is 0 it shows the computer's
// date and asks whether to use it or to enter another ("Invalid month" asks again); otherwise
// the current date's day moves on by one. The date is kept in state.current_date.
DayNumber day_number_for_night(ProgramState& state);
