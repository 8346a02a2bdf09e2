// The calendar's lines: folded at 75 octets without splitting a character, TEXT escaped, one
// event per window long enough.
#include <gtest/gtest.h>

#include <vector>

#include "planner/nights_formats.h"

namespace {

using namespace std::chrono;

// The content lines with their folds undone, after checking each physical line's length.
std::vector<std::string> unfolded_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos);
    const std::string line = text.substr(at, end - at);
    // The limit is on octets, which size() counts, and must be checked before the folds are
    // undone; the line break itself is not included.
    EXPECT_LE(line.size(), 75u) << line;
    // A leading space marks a continuation. Just that one space is dropped, so a space belonging
    // to the text survives the fold.
    if (line.starts_with(" ")) lines.back() += line.substr(1);
    else lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

NightsRequest request_at(const std::string& name) {
  NightsRequest request;
  request.site = {name, {51.5, -0.12, 0}, fixed_zone(0min)};
  return request;
}

// The first window starts at 18:00 and each next one 30 minutes after the last ends. Dark and
// moonless get the same windows, so the moon takes nothing away from the dark.
WholeNight night_with_windows(std::initializer_list<minutes> lengths) {
  WholeNight night;
  night.date = 2026y / December / 1;
  UtcTime start = sys_days{night.date} + 18h;
  for (minutes length : lengths) {
    const Interval window{start, start + length};
    night.dark.interval[night.dark.count++] = window;
    night.moonless.interval[night.moonless.count++] = window;
    night.dark.total += length;
    night.moonless.total += length;
    start += length + 30min;
  }
  return night;
}

TEST(NightsIcs, LongTextsFoldWithoutSplittingACharacter) {
  // With its label and the escaped comma this comes to 84 octets, so the line has to fold; each ø
  // takes two octets in UTF-8.
  const std::string name = "Observatoire de Haute-Provence, Saint-Michel-l'Observatoire ø ø ø ø ø";
  const WholeNight nights[] = {night_with_windows({120min})};
  const std::string text = nights_ics(request_at(name), nights, {"1.0.0", {}});
  for (const std::string& line : unfolded_lines(text)) {
    if (!line.starts_with("LOCATION:")) continue;
    EXPECT_EQ(line, "LOCATION:Observatoire de Haute-Provence\\, Saint-Michel-l'Observatoire ø ø ø ø ø");
  }
  // Three octets past the start of the match, after the line break and the fold's space, is the
  // first octet of the continued text. In UTF-8 an octet of the form 10xxxxxx is never the start
  // of a character.
  for (std::size_t at = text.find("\r\n "); at != std::string::npos; at = text.find("\r\n ", at + 1))
    EXPECT_NE(static_cast<unsigned char>(text[at + 3]) & 0xC0, 0x80) << "a fold inside a character";
}

TEST(NightsIcs, OneEventPerWindowAtLeastTheLeastLong) {
  // The windows fall at 18:00-18:45, 19:15-20:15 and 20:45-00:05. The first is too short for an
  // event, and the second, at exactly 60 minutes, is long enough.
  const WholeNight nights[] = {night_with_windows({45min, 60min, 200min})};
  const std::vector<std::string> lines =
      unfolded_lines(nights_ics(request_at("Home"), nights, {"1.0.0", {}}));
  std::vector<std::string> uids, summaries;
  for (const std::string& line : lines) {
    if (line.starts_with("UID:")) uids.push_back(line);
    if (line.starts_with("SUMMARY:")) summaries.push_back(line);
  }
  // The number after the date is the window's place in the night, counted before short windows are
  // left out, hence 2 and 3 rather than 1 and 2.
  EXPECT_EQ(uids, (std::vector<std::string>{"UID:2026-12-01-2-51.5000N_0.1200W@kestavo",
                                            "UID:2026-12-01-3-51.5000N_0.1200W@kestavo"}));
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0], "SUMMARY:Dark 19:15-20:15 UTC\\, moon down (0% lit)");
  EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
}

}  // namespace
