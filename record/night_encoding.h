#pragma once
// The one encoder of a night into the report file's record: the night's values and states as
// the record's numbers and texts, and the record as its line of 88 characters.
#include <string>

#include "night/night.h"
#include "record/night_record.h"

// The record of a computed night. A time the night does not have is written where the chart
// draws the night's state: the sun up all night at midnight (12 and 0), down all night at the
// chart's top and bottom (4 and 8); a precise night's missing setting at the top (4), its
// missing rising at the bottom (8); the moon up all night as a setting at 8 a.m., down all
// night as a setting at 0 p.m. (before the top). The moon's mark is "  R" only for a rising
// that comes. A moon time that the file's two decimals would turn from 11.99 into 12.00 keeps
// 11.99 with its half: 12.00 would name the other half's hour (see the README).
NightRecord night_record(const Night& night);

// The moon's time as the record writes it: hours on the 12-hour clock as the night has them,
// except that from 11.995 up to 12 it is 11.99, the last value of the file's two decimals
// that stays in the half of the day the console names.
float record_moon_time(float twelve_hour_hours);

// The record's 88 characters, without the line end: each field of the record table in its
// picture, or its text. A day label too wide for its three columns is written as its last
// three digits (1005 as 005), or below -99 as a minus sign and its last two digits, so that the
// line keeps its width.
std::string night_record_text(const NightRecord& record);
