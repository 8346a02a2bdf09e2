#pragma once
// The computer's date: the local date of the system clock.

struct ClockDate {
  int year = 0;   // 1 to 9999
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
};

// The local date now.
ClockDate today();
