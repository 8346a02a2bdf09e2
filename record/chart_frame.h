#pragma once
// The chart's frame in the record's hours: from 4 p.m. at its top to 8 a.m. at its bottom,
// midnight between. The record writes these values where a night has no event to give, so
// that the chart draws the night's state at its edges or at midnight.
#include "base/units.h"

constexpr float chart_top_pm = 4;       // 4 p.m., hours after noon
constexpr float chart_bottom_am = 8;    // 8 a.m., hours after midnight
constexpr float midnight_pm = 12;       // midnight, hours after noon
constexpr float midnight_am = 0;        // midnight, hours after midnight
// Hours from the top to the bottom: 16.
constexpr float chart_hours_shown = chart_bottom_am + static_cast<float>(noon) - chart_top_pm;
// Hours from the top down to midnight: 8.
constexpr float chart_top_to_midnight = midnight_pm - chart_top_pm;
