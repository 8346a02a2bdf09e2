#include "app/run.h"

#include <exception>
#include <new>

#include "app/program_state.h"
#include "base/failure.h"
#include "chart/run_chart.h"
#include "console/conversions.h"
#include "console/failure_report.h"
#include "console/files.h"
#include "console/input.h"
#include "console/screen.h"
#include "console/text_output.h"
#include "platform/terminal.h"
#include "report/run_report.h"
#include "site/site.h"

namespace {

constexpr int status_input_ended = 0;
constexpr int status_failure = 1;
constexpr int status_interrupted = 130;
constexpr int status_signal_base = 128;  // plus the signal that ended the program

// Steps 1 to 4 of a pass: text screen, title, no open file, a cleared state, the banner.
void start_pass(Console& console, ProgramState& state) {
  change_screen_mode(console, ScreenMode::text);
  clear_text_screen(console);
  write_line(console, "Kestavo");
  close_all_files(console.files);
  state = ProgramState{};
  write_line(console, "");
  write_line(console, "   Sunrise, Sunset, Moon, and evening Twilight for a period of 2 to 60 days.");
  write_line(console, "   Use to determine which nights have potential for observing.  ");
  write_line(console, "");
}

ScreenMode ask_display_kind(Console& console, ProgramState& state) {
  state.answer = upper_case(ask_text(console, QuestionId::display_kind));
  return left_part(state.answer, 1) == "E" ? ScreenMode::ega : ScreenMode::cga;
}

bool wants_chart_of_file(Console& console, ProgramState& state) {
  state.answer = ask_text(console, QuestionId::case_menu);
  return state.answer == "F" || state.answer == "f";
}

// The chart the state asks for; what it settled on is kept in the state.
void chart_into_state(Console& console, ProgramState& state) {
  const ChartRun run = run_chart(console, {state.display_kind, state.chart_follows_report,
                                           state.report_file_name, state.number_of_nights});
  state.report_file_name = run.report_file_name;
  state.number_of_nights = run.number_of_nights;
}

// One pass of the loop; every path ends where the next pass begins.
void run_pass(Console& console, ProgramState& state, const ReportOptions& report_options) {
  start_pass(console, state);
  state.display_kind = ask_display_kind(console, state);
  if (wants_chart_of_file(console, state)) {
    chart_into_state(console, state);
    return;
  }
  state.site = load_or_ask_site(console);
  write_line(console, "");
  // The report of the new case, then at once the chart of its file.
  state.chart_follows_report = false;
  const ReportRun report =
      run_report(console, {state.site.name, site_numbers(state.site)}, report_options);
  state.report_file_name = report.report_file_name;
  state.number_of_nights = report.number_of_nights;
  state.chart_follows_report = true;
  chart_into_state(console, state);
}

// The console output still held is written, the files written so far are closed and a report
// under way is given up; a failure of either is no longer reported.
void end_output_quietly(FileChannels& files) {
  try {
    flush_console_output();
  } catch (const Failure&) {
  }
  try {
    abandon_replaced_files(files);
    close_all_files(files);
  } catch (const Failure&) {
  }
}

// A second Ctrl-C while the report is written cuts it short but still ends the program.
int end_with_report(Console& console, const std::string& message, const std::string& where,
                    int status) {
  try {
    report_ending(console, message, where);
  } catch (const Failure&) {  // the console itself cannot be written
  } catch (const KeyboardInterrupt&) {
  } catch (const std::exception&) {
  }
  end_output_quietly(console.files);
  return status;
}

// SIGTERM or SIGHUP: no report and no key to wait for. The screen goes back to text mode (the
// window closed, the terminal's picture cleared and its cursor shown) and a report under way is
// given up; the status is 128 + the signal, as a shell shows it.
int end_by_signal(Console& console, int signal_number) {
  try {
    if (console.screen.mode != ScreenMode::text) change_screen_mode(console, ScreenMode::text);
  } catch (const Failure&) {  // the terminal may be gone
  } catch (const KeyboardInterrupt&) {
  }
  end_output_quietly(console.files);
  return status_signal_base + signal_number;
}

int end_interrupted(Console& console, const KeyboardInterrupt& interrupt) {
  if (interrupt.signal_number != 0) return end_by_signal(console, interrupt.signal_number);
  return end_with_report(console, "*Break*", interrupt.where, status_interrupted);
}

int end_at_end_of_input(Console& console) {
  try {
    if (console.screen.mode != ScreenMode::text) change_screen_mode(console, ScreenMode::text);
    if (console_line_open(console.streams)) write_console_bytes(console.streams, "\n");
    abandon_replaced_files(console.files);
    close_all_files(console.files);
    flush_console_output();
  } catch (const Failure& failure) {
    return end_with_report(console, failure.message, failure.where, status_failure);
  } catch (const KeyboardInterrupt& interrupt) {
    return end_interrupted(console, interrupt);
  }
  return status_input_ended;
}

// The loop until it ends; the status it ends with. Any other exception (out of memory among
// them) is reported as a failure, so that the terminal is put right on every ending.
int run_until_end(Console& console, ProgramState& state, const ReportOptions& report_options) {
  try {
    for (;;) run_pass(console, state, report_options);
  } catch (const EndOfInput&) {
    return end_at_end_of_input(console);
  } catch (const Failure& failure) {
    return end_with_report(console, failure.message, failure.where, status_failure);
  } catch (const KeyboardInterrupt& interrupt) {
    return end_interrupted(console, interrupt);
  } catch (const std::bad_alloc&) {
    return end_with_report(console, "Out of memory", "", status_failure);
  } catch (const std::exception& error) {
    return end_with_report(console, "Internal error", error.what(), status_failure);
  }
}

}  // namespace

int run(const ReportOptions& report_options, const DisplaySettings& display,
        GivenAnswers answers) {
  Console console;
  start_console(console.streams);
  console.answers = std::move(answers);
  configure_display(console.display, display);
  ProgramState state;
  const int status = run_until_end(console, state, report_options);
  // SIGTERM or SIGHUP while the program ends otherwise (at the "Hit any key" of a failure or a
  // break, or a hangup that made the terminal's writes fail first) gives the signal's status.
  if (const int signal_number = arrived_ending_signal()) return status_signal_base + signal_number;
  return status;
}
