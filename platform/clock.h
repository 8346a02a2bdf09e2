#pragma once
// The computer's date: the local date, or the one set on the command line.

struct ClockDate {
  int year = 0;   // 1 to 9999
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
};

// The date the program takes as the computer's date.
ClockDate today();
// Sets that date (from --today); without it the local date is used.
void set_today(const ClockDate& date);
