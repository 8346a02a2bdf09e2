// Any file at all can be charted: thousands of random files, each of which must give a chart,
// a quiet end of the nights, or a failure report, and never a crash or a hang.
#include <random>

#include "tests/e2e/chart_run.h"

namespace {

constexpr int file_count = 3000;
constexpr int files_per_folder = 100;
constexpr unsigned seed = 20240615;

using Random = std::mt19937;

int between(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

template <typename T, std::size_t n>
const T& one_of(Random& random, const T (&choices)[n]) {
  return choices[between(random, 0, static_cast<int>(n) - 1)];
}

std::string random_bytes(Random& random, int length) {
  std::string bytes;
  for (int i = 0; i < length; ++i) bytes.push_back(static_cast<char>(between(random, 0, 255)));
  return bytes;
}

// Characters a report line and its damaged copies are made of.
std::string random_text(Random& random, int length) {
  static const char alphabet[] = " 0123456789.+-ESDa,\"&HO\t\x1a";
  std::string text;
  for (int i = 0; i < length; ++i)
    text.push_back(alphabet[between(random, 0, sizeof alphabet - 2)]);
  return text;
}

std::string random_line_end(Random& random) {
  static const char* const ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r", ""};
  return one_of(random, ends);
}

// A report line with values of any size, day labels of one to three digits.
std::string random_record(Random& random) {
  static const double values[] = {0,     0.5,  5.38,  6.05,   11.99,   12.5,    13,
                                  23.99, -5.4, 99.99, 999.99, 9999.99, -999.99, 1e5};
  static const char* const marks[] = {"  S", "  R", "   ", "SSS"};
  static const char* const halves[] = {" a.m.", " p.m.", "a.a.a", "     "};
  ReportLineValues line;
  line.day_label = between(random, -99, 999);
  line.sunset_pm = one_of(random, values);
  line.sunrise_am = one_of(random, values);
  line.twilight_end_pm = one_of(random, values);
  line.twilight_begin_am = one_of(random, values);
  line.moon_event_mark = one_of(random, marks);
  line.moon_event_time = one_of(random, values);
  line.moon_event_half = one_of(random, halves);
  return report_line(line);
}

// A report line with a few characters overwritten.
std::string damaged_record(Random& random) {
  std::string line = random_record(random);
  for (int n = between(random, 1, 8); n > 0; --n)
    line[between(random, 0, static_cast<int>(line.size()) - 1)] = random_text(random, 1)[0];
  if (between(random, 0, 3) == 0) line.resize(between(random, 0, static_cast<int>(line.size())));
  return line;
}

std::string random_file(Random& random) {
  std::string bytes;
  switch (between(random, 0, 7)) {
    case 0:
      return "";
    case 1:
      return random_bytes(random, between(random, 1, 4000));
    case 2:
      return random_text(random, between(random, 100000, 400000));  // one huge line
    case 3:
      for (int n = between(random, 1, 80); n > 0; --n)
        bytes += random_text(random, between(random, 0, 200)) + random_line_end(random);
      return bytes;
    case 4:
      for (int n = between(random, 1, 80); n > 0; --n) bytes += random_record(random) + "\r\n";
      return bytes;
    case 5:
      for (int n = between(random, 1, 80); n > 0; --n)
        bytes += damaged_record(random) + random_line_end(random);
      return bytes;
    case 6:  // good records with Ctrl-Z and stray bytes among them
      for (int n = between(random, 1, 40); n > 0; --n) {
        bytes += random_record(random) + "\r\n";
        if (between(random, 0, 4) == 0) bytes += random_bytes(random, between(random, 1, 3));
      }
      return bytes;
    default:  // numbers beyond range in every field
      for (int n = between(random, 1, 20); n > 0; --n) {
        std::string line = "  5";
        for (int field = 0; field < 12; ++field)
          line +=
              one_of(random, {"  1E+38", " -1E+38", "  9E+99", "   -0.0", " 1.5E-9", "  &HFFF"});
        bytes += line + "\r\n";
      }
      return bytes;
  }
}

std::string random_nights_reply(Random& random) {
  static const char* const replies[] = {"",      "",      "",       "",     "1",  "2",
                                        "7",     "12.5",  "0.5",    "-3",   "60", "400",
                                        "1E+30", "1E-30", "0.0001", "99999"};
  return one_of(random, replies);
}

std::string random_label(Random& random) {
  static const char* const labels[] = {"", "", "Observing run", "x", "A label for the chart"};
  return one_of(random, labels);
}

struct Chart {
  std::string name;
  std::string replies;
};

// The messages a file can end the program with.
bool is_failure_of_a_file(const std::string& output) {
  for (const char* message : {"\nDivision by zero in ", "\nOverflow in "})
    if (output.find(message) != std::string::npos) return true;
  return false;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Charts the files one after the other in as few runs as it can: a run ends at a failure, and
// the next one starts with the file after the one that failed. Returns the failures.
int chart_all(const std::filesystem::path& folder, const std::vector<Chart>& charts) {
  int failures = 0;
  for (std::size_t first = 0; first < charts.size();) {
    std::string input;
    for (std::size_t i = first; i < charts.size(); ++i) input += charts[i].replies;
    const ProgramRun run = run_program({"--display=none"}, input, folder, 120);
    const std::size_t started = occurrences(run.output, "Filename to Graph = ? ");
    EXPECT_GE(started, 1u) << run.output.substr(0, 2000);
    if (started == 0) return failures;
    const std::size_t last = first + started - 1;
    const std::filesystem::path file = folder / charts[last].name;
    if (run.status == 1) {
      ++failures;
      EXPECT_TRUE(is_failure_of_a_file(run.output))
          << file << ":\n"
          << run.output.substr(run.output.rfind("Filename to Graph"));
    } else {
      EXPECT_EQ(run.status, 0) << file << " (crash or hang)";
      EXPECT_EQ(last, charts.size() - 1) << "input ended early at " << file;
    }
    if (::testing::Test::HasFailure()) return failures;
    first = last + 1;
  }
  return failures;
}

TEST(ChartFuzz, EveryFileGivesAChartAQuietEndOrAFailureReport) {
  Random random(seed);
  int failures = 0;
  // A folder for every hundred files keeps the chart's listing of the folder short.
  for (int batch = 0; batch < file_count / files_per_folder; ++batch) {
    const auto folder = fresh_test_folder();
    std::vector<Chart> charts;
    for (int i = 0; i < files_per_folder; ++i) {
      const std::string name = "f" + std::to_string(i);
      write_file_bytes(folder / name, random_file(random));
      charts.push_back({name, menu_chart_replies({.display = between(random, 0, 1) ? "E" : "C",
                                                  .file_name = name,
                                                  .nights = random_nights_reply(random),
                                                  .label = random_label(random)})});
    }
    failures += chart_all(folder, charts);
    if (HasFailure()) return;
  }
  std::cout << file_count << " files charted, " << failures << " ending in a failure report\n";
}

}  // namespace
