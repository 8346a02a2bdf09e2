/*
 * Points the standard output descriptor at a temporary file while the action runs, then restores
 * it and returns the bytes caught.
 */
#pragma once
// Runs console output with standard output caught in a file, from a fresh text screen.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "console/screen.h"
#include "console/terminal.h"

inline std::string captured_console(const std::function<void()>& action) {
  screen() = GraphicsSurface{};
  std::fflush(stdout);
  std::FILE* file = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(file), STDOUT_FILENO);
  auto restore = [&] {
    try {
      // Held output must reach the file before the descriptor is switched back; a failed flush is
      // swallowed so that the switch still happens.
      flush_console_output();
    } catch (...) {
    }
    dup2(saved, STDOUT_FILENO);
    close(saved);
  };
  try {
    action();
  } catch (...) {
    restore();
    std::fclose(file);
    throw;
  }
  restore();
  note_console_line(false);
  std::string output;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) output += static_cast<char>(c);
  std::fclose(file);
  return output;
}
