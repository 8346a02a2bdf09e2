/*
 * Gives the day number of each night in a report run. On the first night the computer's date is
 * split into texts, shown and offered, and the question repeats until the month is acceptable;
 * later nights step the stored date on without asking. RunDate carries the date from call to call,
 * but date_is_set is only read here, so the caller must set it once a night has been produced.
 */
#include "report/date_dialogue.h"

#include <string>

#include "console/conversions.h"
#include "console/input.h"
#include "console/text_output.h"
#include "night/night.h"

namespace {

// The computer's date text mm-dd-yyyy, taken apart.
struct DateTexts {
  std::string year;   // yyyy
  std::string month;  // mm, leading zero kept
  std::string day;    // dd, leading zero kept
};

constexpr std::size_t year_digits = 4;
constexpr std::size_t month_digits = 2;
constexpr std::size_t day_position = 4;  // dd starts at the fourth character
constexpr std::size_t day_digits = 2;
constexpr float first_invalid_month = 13;

// For 03-07-2024 the last four characters give 2024, the first two 03, and the two from the fourth
// on 07.
DateTexts computer_date(const RunDate& run_date) {
  const std::string text = date_text(run_date.computer_date);
  return {right_part(text, year_digits), left_part(text, month_digits),
          middle_part(text, day_position, day_digits)};
}

void show_computer_date(Console& console, const DateTexts& date) {
  write_text(console, console_channel, date.year, ItemEnding::next_zone);
  write_text(console, console_channel, date.month, ItemEnding::next_zone);
  write_text(console, console_channel, date.day, ItemEnding::new_line);
}

// The date the user asks for: the computer's unless the answer is exactly N or n.
CalendarDate chosen_date(Console& console, const DateTexts& computer) {
  const std::string answer = ask_text(console, QuestionId::use_default_date);
  if (answer == "N" || answer == "n") {
    write_text(console, console_channel, "Enter year, month, day (all numbers):",
               ItemEnding::new_line);
    // The answers are taken by position, so they must come in the order the prompt names: year,
    // month, day.
    const auto numbers = ask(console, QuestionId::start_date);
    return {numbers[0].number, numbers[1].number, numbers[2].number};
  }
  return {number_from_text(computer.year), number_from_text(computer.month),
          number_from_text(computer.day)};
}

// The month is a float, and everything strictly between 0 and 13 passes, fractions included.
bool month_is_valid(float month) { return month > 0 && month < first_invalid_month; }

}  // namespace

DayNumber day_number_for_night(Console& console, RunDate& run_date) {
  if (run_date.date_is_set) {
    run_date.current_date = next_night_date(run_date.current_date);
    return day_number(run_date.current_date);
  }
  const DateTexts computer = computer_date(run_date);
  show_computer_date(console, computer);
  for (;;) {
    // Each attempt overwrites the stored date, a rejected one too, but the loop is left only with
    // a month that passed. The computer's date was read before the loop, so a repeated question
    // offers the same one.
    run_date.current_date = chosen_date(console, computer);
    if (month_is_valid(run_date.current_date.month)) return day_number(run_date.current_date);
    write_text(console, console_channel, "Invalid month", ItemEnding::new_line);
  }
}
