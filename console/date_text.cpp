/*
 * Reads dates and date-times into calendar and clock values, or into a one-line error. The small
 * take functions shorten a view as they consume it, so each step begins where the last one stopped
 * and their calls must follow the written order. Both spellings of a date become a Numbers value,
 * which calendar_day() alone turns into a day or an error. A date-time sends its first ten
 * characters through read_date() and reads the clock time and offset from what follows.
 */
#include "console/date_text.h"

#include "console/decimal_text.h"

namespace {

using namespace std::chrono;

constexpr const char* date_forms = "use YYYY-MM-DD (2026-12-01) or Y,M,D (2026,12,1)";
constexpr const char* date_time_forms =
    "use YYYY-MM-DDTHH:MM[:SS] with an optional Z or +HH:MM (2026-12-01T22:30, "
    "2026-12-01 22:30+01:00)";
constexpr int largest_year = 9999;
constexpr int largest_offset_hours = 15;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A run of exactly `count` digits at the start of text, taken off it; none otherwise.
std::optional<int> take_digits(std::string_view& text, std::size_t count) {
  if (text.size() < count) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  // Reached only when all the characters were digits, so a failed call leaves text untouched.
  text.remove_prefix(count);
  return value;
}

bool take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A field stays empty when it could not be read; calendar_day() needs all three.
struct Numbers {
  std::optional<int> year, month, day;
};

// YYYY-MM-DD at the start of text, taken off it.
Numbers take_iso_date(std::string_view& text) {
  Numbers numbers;
  numbers.year = take_digits(text, 4);
  // A failure gives back empty numbers, but text has by then lost what was already read.
  if (!numbers.year || !take(text, '-')) return {};
  numbers.month = take_digits(text, 2);
  if (!numbers.month || !take(text, '-')) return {};
  numbers.day = take_digits(text, 2);
  return numbers;
}

// Y,M,D: three whole numbers between commas, blanks around each allowed.
Numbers dialogue_date(std::string_view text) {
  Numbers numbers;
  std::optional<int>* fields[] = {&numbers.year, &numbers.month, &numbers.day};
  for (int i = 0; i < 3; ++i) {
    // The last field runs to the end of the text, so in "2026,12,1,5" it is "1,5", which is
    // refused as no whole number.
    const std::size_t comma = i < 2 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return {};
    const std::string_view field = trimmed(text.substr(0, comma));
    // whole_number_from_text() accepts a sign, which has no place in a date, so it is ruled out
    // first.
    if (field.empty() || field.front() == '-' || field.front() == '+') return {};
    *fields[i] = whole_number_from_text(field);
    text.remove_prefix(i < 2 ? comma + 1 : comma);
  }
  return numbers;
}

// The day the numbers name; an error line when they name none.
DateReading calendar_day(std::string_view text, const Numbers& numbers) {
  if (!numbers.year || !numbers.month || !numbers.day)
    return {std::nullopt, "cannot read \"" + std::string(text) + "\" as a date: " + date_forms};
  const year_month_day date{year(*numbers.year), month(static_cast<unsigned>(*numbers.month)),
                            day(static_cast<unsigned>(*numbers.day))};
  // The year is tested separately because ok() accepts year 0; ok() itself refuses a day outside
  // its month, such as 2026-02-30.
  if (*numbers.year < 1 || *numbers.year > largest_year || !date.ok())
    return {std::nullopt, "\"" + std::string(text) +
                              "\" is no day of the calendar: the year 1 to 9999, the month 1 to "
                              "12, the day within its month"};
  return {date, {}};
}

// The offset at the end of a date-time: Z, +HH, +HH:MM or +HHMM; none when malformed.
std::optional<std::optional<minutes>> offset_of(std::string_view text) {
  // The two optionals mean different things: an empty outer one is a malformed offset, an empty
  // inner one says that no offset was written.
  if (text.empty()) return std::optional<minutes>{};
  if (text == "Z" || text == "z") return std::optional<minutes>{minutes(0)};
  // The sign is noted before take() removes it.
  const bool negative = text.front() == '-';
  if (!take(text, '+') && !take(text, '-')) return std::nullopt;
  const std::optional<int> hours = take_digits(text, 2);
  // The colon is optional, which lets "+0100" and "+01:00" through alike; with "+01" nothing is
  // left and the minutes count as 0.
  take(text, ':');
  const std::optional<int> extra = text.empty() ? 0 : take_digits(text, 2);
  if (!hours || !extra || !text.empty() || *hours > largest_offset_hours || *extra > 59)
    return std::nullopt;
  const minutes offset = std::chrono::hours(*hours) + minutes(*extra);
  // The sign covers hours and minutes together: "-0730" is -(420 + 30) = -450 minutes.
  return std::optional<minutes>{negative ? -offset : offset};
}

}  // namespace

DateReading read_date(std::string_view text) {
  std::string_view rest = trimmed(text);
  if (rest.find(',') != std::string_view::npos) return calendar_day(text, dialogue_date(rest));
  const Numbers numbers = take_iso_date(rest);
  // Anything left after the day makes the text no date, so "2026-12-01x" is refused although its
  // first ten characters are sound.
  return calendar_day(text, rest.empty() ? numbers : Numbers{});
}

DateTimeReading read_date_time(std::string_view text) {
  const DateTimeReading refused{
      std::nullopt, "cannot read \"" + std::string(text) + "\" as a date and time: " + date_time_forms};
  std::string_view rest = trimmed(text);
  // Taken before take_iso_date() moves rest on; an ISO date is exactly 4+1+2+1+2 = 10 characters.
  const std::string_view date_text = rest.substr(0, 10);
  const Numbers numbers = take_iso_date(rest);
  // A day is present only if the year and month were read before it. A wrong shape gets the
  // date-time message here, while a well-formed date that does not exist gets read_date()'s
  // message below.
  if (!numbers.day || (!take(rest, 'T') && !take(rest, 't') && !take(rest, ' '))) return refused;
  const DateReading date = read_date(date_text);
  if (!date.date) return {std::nullopt, date.error};
  const std::optional<int> hour = take_digits(rest, 2);
  const std::optional<int> minute = take(rest, ':') ? take_digits(rest, 2) : std::nullopt;
  // Seconds may be left out and then count as 0, but a colon with no two digits after it is
  // refused. Minutes are required.
  const std::optional<int> second = take(rest, ':') ? take_digits(rest, 2) : 0;
  const auto offset = offset_of(rest);
  // offset_of() must use up the rest of the text, so its failure also catches stray characters
  // after the time.
  if (!hour || !minute || !second || !offset || *hour > 23 || *minute > 59 || *second > 59)
    return refused;
  // The time is kept as seconds since midnight: 22:30:15 becomes 79200 + 1800 + 15 = 81015.
  return {ClockReading{*date.date, hours(*hour) + minutes(*minute) + seconds(*second), *offset}, {}};
}
