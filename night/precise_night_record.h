#pragma once
// A night from the precise ephemeris in the form of the model's night: the same values, the
// same crossing states, so that the report, the file and the chart take it unchanged.
#include "night/night.h"

// The night whose local date begins at the day number date, from the precise ephemeris. An
// evening event is hours after noon [0, 24) and a morning one hours after midnight [-12, 12),
// as the model has them; the moon's event is on the 12-hour clock with its half. A body that
// does not cross has the model's states; on the rare night near the polar circles when only
// one of its two crossings falls in the window, the other one is none (the record writes it at
// the chart's edge). A moon whose chosen event does not come but the other does holds the
// other one (the phase's event follows it); one that does not cross from 4 p.m. stays up or
// down as its altitude says. The night keeps the moon's crossings through the window for the
// summary.
Night compute_precise_night(const NightSite& site, DayNumber date, float day_label);
