#pragma once
// Runs console output with standard output caught in a file, on a fresh console.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "console/console.h"
#include "platform/terminal.h"

// The console is the caller's, so that its screen can be looked at afterwards.
inline std::string captured_console(Console& console,
                                    const std::function<void(Console&)>& action) {
  std::fflush(stdout);
  std::FILE* file = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(file), STDOUT_FILENO);
  auto restore = [&] {
    try {
      flush_console_output();
    } catch (...) {
    }
    dup2(saved, STDOUT_FILENO);
    close(saved);
  };
  try {
    action(console);
  } catch (...) {
    restore();
    std::fclose(file);
    throw;
  }
  restore();
  std::string output;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) output += static_cast<char>(c);
  std::fclose(file);
  return output;
}

inline std::string captured_console(const std::function<void(Console&)>& action) {
  Console console;
  return captured_console(console, action);
}
