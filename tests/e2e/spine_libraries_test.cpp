// The line editor's libedit, the sixel encoder's libsixel and the tz database's date/tz (with
// the shared C++ library under it) are loaded when first needed: a classic run on pipes maps
// none of them, from the first question to the chart's wait, and a run on a terminal maps
// libedit once a reply is being edited.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/program_session.h"
#include "tests/support/run_program.h"

namespace {

const std::vector<std::pair<std::string, std::string>> no_desktop = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}};

// The program has the C++ library linked in, but not under the sanitizers.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* late_libraries[] = {"libedit", "libsixel", "libdate-tz"};
#else
constexpr const char* late_libraries[] = {"libedit", "libsixel", "libdate-tz", "libstdc++"};
#endif

// Which of the libraries loaded late the running program maps, each followed by a space.
std::string mapped_libraries(const ProgramSession& session) {
  std::string mapped;
  for (const char* library : late_libraries)
    if (program_maps(session, library)) mapped += std::string(library) + " ";
  return mapped;
}

TEST(SpineLibraries, APipedClassicRunMapsNoLibraryLoadedLate) {
  const auto folder = fresh_test_folder();
  write_file_bytes(folder / "SITE.cfg", "Atlanta\r\n33.75\r\n-84.39\r\n-5\r\n");
  ProgramSession session = start_session(
      {{"--today=2026-12-22", "--display=none", "--save-chart=c.png"}, folder, no_desktop, false, {}, ""});
  ASSERT_NE(read_until(session, "CGA or EGA"), std::string::npos);
  EXPECT_TRUE(program_maps(session, "libc.so")) << "the maps are read";
  EXPECT_EQ(mapped_libraries(session), "") << "at the first question";
  send(session, "e\n\n\n60\n\n");
  ASSERT_TRUE(wait_for_saved_chart(folder / "c.png")) << session.shown;
  EXPECT_EQ(mapped_libraries(session), "") << "at the chart's wait";
  EXPECT_EQ(finish_session(session), 0);
}

TEST(SpineLibraries, ATerminalMapsTheLineEditorOnceAReplyIsEdited) {
  SessionSettings settings;
  settings.folder = fresh_test_folder();
  settings.on_terminal = true;
  settings.environment = no_desktop;
  ProgramSession session = start_session(settings);
  ASSERT_NE(read_until(session, "CGA or EGA  (C or E)   ? "), std::string::npos);
  EXPECT_EQ(mapped_libraries(session), "libedit ") << "while the first reply is edited";
  EXPECT_EQ(finish_session(session), 0);
}

}  // namespace
