#pragma once
// The program's loop: the banner, the display-kind question, the case menu, and back again.

// Runs passes of the loop until standard input ends (status 0), a failure ends the program
// (status 1) or the keyboard interrupts it (status 130); returns that exit status.
int run();
