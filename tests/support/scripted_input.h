#pragma once
// Standard input from a script for the length of a scope: the bytes are all there, then it ends.
#include <unistd.h>

#include <string_view>

class ScriptedInput {
 public:
  explicit ScriptedInput(std::string_view script) : saved_(dup(STDIN_FILENO)) {
    int ends[2];
    if (pipe(ends) != 0) return;
    if (write(ends[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) return;
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
  }
  ~ScriptedInput() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

 private:
  int saved_;
};
