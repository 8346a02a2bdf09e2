#pragma once
// The dark-hours summary on the console: after the report's last night, one line per night with
// its date, sunset, dark window, the moon in it and the dark moonless hours, and a mark on the
// nights whose moonless dark is longest.
#include <string>
#include <vector>

#include "astro/day_number.h"
#include "console/console.h"
#include "report/night_summary.h"

// What the summary keeps of one night of the run: 40 bytes.
struct SummaryNight {
  DayNumber date = 0;  // the day number of 0 h on the night's date
  NightSummary summary;
};

// The nights that get the mark: the best quarter of the nights (a quarter of their number,
// cut, and at least one) by moonless dark time in whole minutes. A night that ties with the
// last of them is marked too, so ties are never split; a night without moonless dark never is.
std::vector<bool> best_nights(const std::vector<SummaryNight>& nights);

// One night's line, 77 columns at most: "2026-12-01  15:55   18:05 to 06:08 ...  3:25 *".
std::string summary_line(const SummaryNight& night, bool best);

// The table keeps at most a century of nights (36,600, 1.5 MB); the nights of a longer run
// after them are counted, not listed.
constexpr std::size_t most_summary_nights = 36600;

// An empty line, the title, the column heads, a line per night and what the mark means, then,
// when the run had more nights than the table lists, a line that says so; nothing at all for a
// run without nights. The marks are the best of the nights listed.
void write_summary_table(Console& console, const std::vector<SummaryNight>& nights,
                         double nights_in_run);
