#include "app/run.h"

#include "app/program_state.h"
#include "chart/run_chart.h"
#include "console/conversions.h"
#include "console/failure.h"
#include "console/failure_report.h"
#include "console/files.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "console/text_output.h"
#include "report/run_report.h"
#include "site/site.h"

namespace {

constexpr int status_input_ended = 0;
constexpr int status_failure = 1;
constexpr int status_interrupted = 130;

void write_line(std::string_view text) { write_text(console_channel, text, ItemEnding::new_line); }

// Steps 1 to 4 of a pass: text screen, title, no open file, a cleared state, the banner.
void start_pass(ProgramState& state) {
  change_screen_mode(ScreenMode::text);
  clear_text_screen();
  write_line("Kestavo");
  close_all_files();
  state = ProgramState{};
  write_line("");
  write_line("   Sunrise, Sunset, Moon, and evening Twilight for a period of 2 to 60 days.");
  write_line("   Use to determine which nights have potential for observing.  ");
  write_line("");
}

DisplayKind ask_display_kind(ProgramState& state) {
  state.answer = upper_case(ask_text("CGA or EGA  (C or E)   "));
  return left_part(state.answer, 1) == "E" ? DisplayKind::ega : DisplayKind::cga;
}

bool wants_chart_of_file(ProgramState& state) {
  state.answer = ask_text(" F for file , or CR for new case");
  return state.answer == "F" || state.answer == "f";
}

// One pass of the loop; every path ends where the next pass begins.
void run_pass(ProgramState& state) {
  start_pass(state);
  state.display_kind = ask_display_kind(state);
  if (wants_chart_of_file(state)) {
    run_chart(state);
    return;
  }
  load_or_ask_site(state);
  write_line("");
  // The report of the new case, then at once the chart of its file.
  run_report(state);
  run_chart(state);
}

// The console output still held is written and the files written so far are closed; a failure
// of either is no longer reported.
void end_output_quietly() {
  try {
    flush_console_output();
  } catch (const Failure&) {
  }
  try {
    close_all_files();
  } catch (const Failure&) {
  }
}

// A second Ctrl-C while the report is written cuts it short but still ends the program.
int end_with_report(const std::string& message, const std::string& where, int status) {
  try {
    report_ending(message, where);
  } catch (const Failure&) {  // the console itself cannot be written
  } catch (const KeyboardInterrupt&) {
  }
  end_output_quietly();
  return status;
}

int end_at_end_of_input() {
  try {
    if (screen().mode != ScreenMode::text) change_screen_mode(ScreenMode::text);
    if (console_line_open()) write_console_bytes("\n");
    close_all_files();
    flush_console_output();
  } catch (const Failure& failure) {
    return end_with_report(failure.message, failure.where, status_failure);
  } catch (const KeyboardInterrupt& interrupt) {
    return end_with_report("*Break*", interrupt.where, status_interrupted);
  }
  return status_input_ended;
}

}  // namespace

int run() {
  start_console();
  ProgramState state;
  try {
    for (;;) run_pass(state);
  } catch (const EndOfInput&) {
    return end_at_end_of_input();
  } catch (const Failure& failure) {
    return end_with_report(failure.message, failure.where, status_failure);
  } catch (const KeyboardInterrupt& interrupt) {
    return end_with_report("*Break*", interrupt.where, status_interrupted);
  }
}
