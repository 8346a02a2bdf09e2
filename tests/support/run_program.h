#pragma once
// Runs the built kestavo binary with scripted replies on standard input, in a folder of the
// test's own, and collects what it prints and its exit status.
#include <filesystem>
#include <string>
#include <vector>

// How long a test waits at most for the program, or for a state it reaches: only a safety net
// against a program that hangs. Every wait ends as soon as its state is there, however busy
// the machine is.
constexpr int safety_net_seconds = 60;
constexpr int safety_net_ms = safety_net_seconds * 1000;

struct ProgramRun {
  std::string output;  // standard output, byte for byte
  std::string errors;  // standard error
  int status = -1;     // exit status; 128 + signal number when killed by a signal
};

// A fresh, empty folder under the build tree, unique to the calling test.
std::filesystem::path fresh_test_folder();

// Starts kestavo with the arguments in the folder, writes the input, closes standard input and
// waits for the end (killed after timeout_seconds).
ProgramRun run_program(const std::vector<std::string>& arguments, const std::string& input,
                       const std::filesystem::path& folder,
                       int timeout_seconds = safety_net_seconds);

std::string read_file_bytes(const std::filesystem::path& path);
void write_file_bytes(const std::filesystem::path& path, const std::string& bytes);
// The text of a file under tests/ of the source tree (expected transcripts and fixtures).
std::string read_fixture(const std::string& relative_path);
