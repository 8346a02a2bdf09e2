// SIGTERM and SIGHUP end the program in good order wherever it is: at a prompt of the line
// editor, during a report, and during the chart's wait in the terminal and in the window. The
// terminal's modes come back as they were, the cursor is shown again, and a report under way
// is given up, so that the earlier report stays as it was and no other file is left behind.
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/report_session.h"
#include "tests/e2e/signal_session.h"
#include "tests/support/program_session.h"
#include "tests/support/run_program.h"
#include "tests/support/virtual_desktop.h"

namespace {

const int ending_signals[] = {SIGTERM, SIGHUP};

std::set<std::string> folder_names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(SignalEnding, AtAPromptOfTheLineEditor) {
  for (int signal_number : ending_signals) {
    ProgramSession session = start_session(terminal_settings(fresh_test_folder()));
    ASSERT_NE(read_until(session, "CGA or EGA  (C or E)   ? "), std::string::npos);
    ASSERT_TRUE(wait_until_reading_keys(session)) << "the line editor has the terminal";
    EXPECT_EQ(end_with(session, signal_number), 128 + signal_number);
    EXPECT_TRUE(modes_are_fresh(session)) << "at a prompt, signal " << signal_number;
    EXPECT_EQ(session.shown.find("*Break*"), std::string::npos) << "no report to wait for";
    close(session.input);
  }
}

TEST(SignalEnding, DuringAReportTheEarlierReportStays) {
  const std::string earlier = " an earlier report\r\n";
  for (int signal_number : ending_signals) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / "SITE.cfg", atlanta);
    write_file_bytes(folder / "SUN.TWI", earlier);
    ProgramSession session = start_session({{"--today=1990-06-14"}, folder, {}, false, {}, ""});
    send(session, "c\n\n\n500000\n\n");
    ASSERT_NE(read_until(session, "\nSun  20 \n"), std::string::npos) << session.shown;
    EXPECT_EQ(end_with(session, signal_number), 128 + signal_number);
    EXPECT_EQ(read_file_bytes(folder / "SUN.TWI"), earlier);
    EXPECT_EQ(folder_names(folder), (std::set<std::string>{"SITE.cfg", "SUN.TWI", "errors.txt"}));
    // What was written before the signal is out, whole lines of it.
    EXPECT_NE(session.shown.find("\nSun  20 \n"), std::string::npos);
    close(session.input);
    close(session.output);
  }
}

TEST(SignalEnding, DuringTheChartsWaitInTheTerminal) {
  for (int signal_number : ending_signals) {
    const auto folder = fresh_test_folder();
    write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
    ProgramSession session = start_session(terminal_settings(folder, {"--display=terminal"}));
    ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
    ASSERT_NE(read_until(session, "Enter to continue"), std::string::npos) << session.shown;
    ASSERT_TRUE(wait_until_reading_keys(session)) << "the chart waits for a key";
    const std::size_t hidden = session.shown.rfind("\x1b[?25l");
    ASSERT_NE(hidden, std::string::npos) << "the picture hides the cursor";
    EXPECT_EQ(end_with(session, signal_number), 128 + signal_number);
    EXPECT_NE(session.shown.find("\x1b[?25h", hidden), std::string::npos) << "the cursor is back";
    EXPECT_TRUE(modes_are_fresh(session)) << "at the chart's wait";
    close(session.input);
  }
}

TEST(SignalEnding, DuringTheChartsWaitInTheWindow) {
  VirtualDesktop desktop = start_virtual_desktop(1600, 1200);
  if (desktop.display.empty()) GTEST_SKIP() << "Xvfb could not start";
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "MAR.TWI", read_fixture("e2e/display/MAR.TWI"));
  SessionSettings settings = terminal_settings(folder, {"--display=window", "--save-chart=c.png"});
  settings.environment = {{"DISPLAY", desktop.display}, {"WAYLAND_DISPLAY", ""}};
  ProgramSession session = start_session(settings);
  ASSERT_TRUE(answer_chart_questions(session, "E", "MAR.TWI", "March")) << session.shown;
  ASSERT_TRUE(wait_for_saved_chart(folder / "c.png")) << session.shown;
  ASSERT_TRUE(wait_until_reading_keys(session)) << "the chart waits for a key";
  EXPECT_EQ(end_with(session, SIGTERM), 128 + SIGTERM);
  EXPECT_TRUE(modes_are_fresh(session)) << "at the window's wait";
  close(session.input);
}

}  // namespace
