#pragma once
// Report runs of the built program for the report's end-to-end tests: a site file in a fresh
// folder, the start-up answers of a new case, the report's replies; the console text of the
// report pass and the report file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/run_program.h"

struct ReportSession {
  ProgramRun run;
  std::filesystem::path folder;
  std::string report_pass;  // the console from the pass's clearing up to the next clearing
};

inline std::string site_file(const std::string& name, const std::string& latitude,
                             const std::string& longitude, const std::string& zone) {
  return name + "\r\n" + latitude + "\r\n" + longitude + "\r\n" + zone + "\r\n";
}

inline const std::string atlanta = site_file("Atlanta", "33.75", "-84.39", "-5");

inline std::string script(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Runs a new case on CGA with the site file and the replies that follow the case question,
// with the computer's date set to today (YYYY-MM-DD) and any further options.
inline ReportSession run_report_session(const std::string& site, const std::vector<std::string>& replies,
                                        const std::string& today = "1990-06-14",
                                        int timeout_seconds = 60,
                                        const std::vector<std::string>& options = {}) {
  ReportSession session;
  session.folder = fresh_test_folder();
  write_file_bytes(session.folder / "SITE.cfg", site);
  std::vector<std::string> arguments = {"--today=" + today};
  arguments.insert(arguments.end(), options.begin(), options.end());
  session.run = run_program(arguments, "c\n\n" + script(replies), session.folder, timeout_seconds);
  const std::string& output = session.run.output;
  const std::size_t start = output.find('\f');
  const std::size_t next = output.find('\f', start + 1);
  if (start != std::string::npos) session.report_pass = output.substr(start, next - start);
  return session;
}

inline std::string report_file(const ReportSession& session, const std::string& name = "SUN.TWI") {
  return read_file_bytes(session.folder / name);
}

// The report file's lines without their CR LF; a line without CR LF at the end is kept too.
inline std::vector<std::string> record_lines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t end = file.find("\r\n", at);
    lines.push_back(file.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

// Compares the text with an expected file under tests/; with KESTAVO_UPDATE_FIXTURES set, the
// expected file is written from the program instead.
inline void expect_fixture(const std::string& actual, const std::string& fixture) {
  if (std::getenv("KESTAVO_UPDATE_FIXTURES") != nullptr) {
    write_file_bytes(std::filesystem::path(KESTAVO_SOURCE_DIR) / "tests" / fixture, actual);
    return;
  }
  EXPECT_EQ(actual, read_fixture(fixture)) << fixture;
}
