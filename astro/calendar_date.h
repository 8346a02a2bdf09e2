#pragma once

// The date of the night being computed, as entered: not rounded, the day a running count.
struct CalendarDate {
  float year = 0;
  float month = 0;  // above 0 and below 13
  float day = 0;    // never carried into the month: June 31, 32, ...
};
