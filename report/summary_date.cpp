/*
 * Turns a day number into calendar text by shifting its whole days to a count from 1970, which the
 * chrono calendar splits into year, month and day.
 */
#include "report/summary_date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Days from 1970 January 1, the calendar's day 0, to the day-number epoch, 1979 December 31.
constexpr int epoch_from_1970 = 3651;
// The calendar's years run from -32767 to 32767.
constexpr std::chrono::sys_days first_day{std::chrono::year::min() / std::chrono::January / 1};
constexpr std::chrono::sys_days last_day{std::chrono::year::max() / std::chrono::December / 31};

}  // namespace

std::string calendar_date_text(DayNumber date) {
  // Floor rounds down below zero too: -0.5 becomes -1, which gives 1979 December 30.
  const double from_1970_days = std::floor(double{date}) + epoch_from_1970;
  // The limits are compared as doubles, before the cast, because a value beyond int's range must
  // not reach it.
  if (from_1970_days > last_day.time_since_epoch().count()) return "far future";
  if (from_1970_days < first_day.time_since_epoch().count()) return "far past";
  const std::chrono::days from_1970{static_cast<int>(from_1970_days)};
  const std::chrono::year_month_day civil{std::chrono::sys_days{from_1970}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(civil.year()),
                static_cast<unsigned>(civil.month()), static_cast<unsigned>(civil.day()));
  return text;
}
