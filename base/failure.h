#pragma once
// Failures that end the program: the system's message text and where it happened.
// Thrown by any operation; the app loop reports them in one place.
#include <string>

struct Failure {
  std::string message;  // the system's own text, e.g. "Disk full", "Illegal function call"
  std::string where;    // the operation and, for files, the file name, e.g. "writing SUN.TWI"
};

// The keyboard interrupt (Ctrl-C), or a signal that ends the program (SIGTERM, SIGHUP),
// delivered at the next point that reads, waits or writes.
struct KeyboardInterrupt {
  std::string where;      // what the program was doing, e.g. "asking \"Number of days \""
  int signal_number = 0;  // 0 for the keyboard; otherwise the signal that ends the program
};

[[noreturn]] void fail(std::string message, std::string where);
