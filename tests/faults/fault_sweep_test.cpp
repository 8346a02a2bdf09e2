// Every file call of a short run made to fail in turn: for open, write, fsync, rename and close,
// with ENOSPC, EMFILE, EIO and EINTR, at every N from the first call to the last, the built
// program runs with the interposing library. After each run the earlier report and site file are
// byte for byte as they were or the new ones complete, no temporary file is left, and the run
// either ends as a clean run does (EINTR is retried; some failures are caught by design) or
// reports the system's message with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/system_messages.h"
#include "tests/e2e/report_session.h"
#include "tests/faults/folder_names.h"
#include "tests/support/run_program.h"

namespace {

const std::string earlier_site = "Atlanta\r\n33.75\r\n-84.39\r\n";  // three lines: asked again
const std::string hit_any_key = "Hit any key to return to system\n";

// A short run over the earlier files of a folder.
struct Scenario {
  const char* what;
  std::string site;     // the earlier site file
  std::string replies;  // from the first question to the chart's wait
  // The Nth open that reads the site file: when it fails, the site questions come by design,
  // and the replies meant for the report answer them (0: no such open).
  long site_read_open;
};

const Scenario report_run{"a report over an earlier one", atlanta, "c\n\n\n3\n\n\n", 1};
const Scenario site_run{"the site asked and stored, then a report", earlier_site,
                        "c\n\nAtlanta\n33.75\n-84.39\n-5\n\n3\n\n\n", 0};

struct Fault {
  std::string call;  // empty: none
  int error = 0;
  long at = 0;
};

// Sets the variables that the library and the sanitizer read for the next program started, and
// takes them away again.
struct InjectorEnvironment {
  explicit InjectorEnvironment(const std::filesystem::path& folder, const Fault& fault) {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    saved_sanitizer = sanitizer != nullptr ? sanitizer : "";
    // The library comes before the sanitizer's runtime; the sanitizer's interceptors then call it.
    setenv("ASAN_OPTIONS", (saved_sanitizer + ":verify_asan_link_order=0").c_str(), 1);
    setenv("LD_PRELOAD", KESTAVO_FAULT_INJECTOR, 1);
    setenv("KESTAVO_FAULT_FOLDER", folder.c_str(), 1);
    setenv("KESTAVO_FAULT_CALL", fault.call.c_str(), 1);
    setenv("KESTAVO_FAULT_AT", std::to_string(fault.at).c_str(), 1);
    setenv("KESTAVO_FAULT_ERROR", std::to_string(fault.error).c_str(), 1);
  }
  ~InjectorEnvironment() {
    for (const char* name : {"LD_PRELOAD", "KESTAVO_FAULT_FOLDER", "KESTAVO_FAULT_CALL",
                             "KESTAVO_FAULT_AT", "KESTAVO_FAULT_ERROR"})
      unsetenv(name);
    setenv("ASAN_OPTIONS", saved_sanitizer.c_str(), 1);
  }
  InjectorEnvironment(const InjectorEnvironment&) = delete;
  InjectorEnvironment& operator=(const InjectorEnvironment&) = delete;
  std::string saved_sanitizer;
};

struct FaultRun {
  ProgramRun run;
  std::string report;  // SUN.TWI afterwards
  std::string site;    // SITE.cfg afterwards
  std::vector<std::string> other_files;
  bool injected = false;
};

FaultRun run_with_fault(const Scenario& scenario, const Fault& fault) {
  const std::filesystem::path folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", scenario.site);
  write_file_bytes(folder / "SUN.TWI", earlier_report);
  FaultRun result;
  {
    const InjectorEnvironment environment(folder, fault);
    result.run = run_program({"--today=1990-06-14"}, scenario.replies, folder);
  }
  result.injected = result.run.errors.find("kestavo-fault: ") != std::string::npos;
  result.report = read_file_bytes(folder / "SUN.TWI");
  result.site = read_file_bytes(folder / "SITE.cfg");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "SUN.TWI" && name != "SITE.cfg") result.other_files.push_back(name);
  }
  std::filesystem::remove_all(folder);
  return result;
}

// A file after a run: as it was before, or as a clean run leaves it.
void expect_old_or_new(const std::string& file, const std::string& old_bytes,
                       const std::string& new_bytes, const std::string& what) {
  EXPECT_TRUE(file == old_bytes || file == new_bytes) << what << ": " << file.size() << " bytes";
}

void expect_sound_ending(const FaultRun& faulty, const FaultRun& clean, const Scenario& scenario,
                         const Fault& fault, const std::string& what) {
  EXPECT_EQ(faulty.other_files, std::vector<std::string>{}) << what;
  if (fault.call == "open" && fault.at == scenario.site_read_open && fault.error != EINTR) {
    EXPECT_NE(faulty.run.output.find("Name of observing site ? "), std::string::npos) << what;
    EXPECT_EQ(faulty.run.status, 0) << what;
    return;
  }
  expect_old_or_new(faulty.report, earlier_report, clean.report, what + ", the report");
  expect_old_or_new(faulty.site, scenario.site, clean.site, what + ", the site file");
  if (faulty.site == scenario.site && scenario.site != clean.site) {
    EXPECT_EQ(faulty.report, earlier_report) << what << ": no report without its site";
  }
  const bool as_clean = faulty.run.status == 0 && faulty.run.output == clean.run.output;
  if (fault.error == EINTR) {
    EXPECT_TRUE(as_clean) << what << ": an interrupted call is made again\n" << faulty.run.output;
    EXPECT_EQ(faulty.report, clean.report) << what;
    return;
  }
  if (as_clean) return;
  const std::string& output = faulty.run.output;
  EXPECT_EQ(faulty.run.status, 1) << what << "\n" << output;
  EXPECT_NE(output.find(system_error_message(fault.error) + " in "), std::string::npos)
      << what << "\n" << output;
  EXPECT_EQ(output.substr(output.size() - std::min(output.size(), hit_any_key.size())),
            hit_any_key)
      << what;
}

// Every N of every call and error for the scenario; the number of runs that met a fault.
int sweep(const Scenario& scenario) {
  const FaultRun clean = run_with_fault(scenario, {});
  EXPECT_EQ(clean.run.status, 0) << clean.run.output;
  EXPECT_EQ(clean.report.size(), 270u);
  EXPECT_FALSE(clean.injected);
  int faulty_runs = 0;
  for (const char* call : {"open", "write", "fsync", "rename", "close"}) {
    for (int error : {ENOSPC, EMFILE, EIO, EINTR}) {
      for (long at = 1;; ++at) {
        const Fault fault{call, error, at};
        const FaultRun faulty = run_with_fault(scenario, fault);
        if (!faulty.injected) break;  // the run makes fewer such calls
        ++faulty_runs;
        const std::string what = std::string(scenario.what) + ": " + call + " " +
                                 std::to_string(at) + " fails with " + std::strerror(error);
        expect_sound_ending(faulty, clean, scenario, fault, what);
      }
    }
  }
  return faulty_runs;
}

TEST(FaultSweep, AReportOverAnEarlierOne) {
  // At least the temporary file's open, its write, fsync, close and rename, four errors each.
  EXPECT_GE(sweep(report_run), 20);
}

TEST(FaultSweep, TheSiteFileAndAReport) { EXPECT_GE(sweep(site_run), 40); }

}  // namespace
