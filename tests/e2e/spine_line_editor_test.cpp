// Replies edited on a terminal: the editing keys as terminals send them, and earlier replies.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_session.h"
#include "tests/support/run_program.h"

namespace {

// Types the keys once the line editor shows the question (it is then reading keys); returns
// where the question ends.
std::size_t answer(ProgramSession& session, const std::string& question, const std::string& keys,
                   std::size_t from) {
  const std::size_t at = read_until(session, question, from);
  EXPECT_NE(at, std::string::npos) << question;
  send(session, keys);
  return at + question.size();
}

TEST(SpineLineEditor, EditingKeysAndHistoryShapeTheReply) {
  SessionSettings settings;
  settings.folder = fresh_test_folder();
  settings.on_terminal = true;
  settings.environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TERM", "xterm-256color"}};
  ProgramSession session = start_session(settings);
  std::size_t from = answer(session, "CGA or EGA  (C or E)   ? ", "c\r", 0);
  from = answer(session, " F for file , or CR for new case? ", "\r", from);
  // "abc", two to the left, X; Home (VT220 form), Y; End (xterm form), Z; Delete at the end
  // changes nothing; then Left and Delete remove the Z again.
  from = answer(session, "Name of observing site ? ",
                "abc\x1b[D\x1b[DX\x1b[1~Y\x1b[FZ\x1b[3~\x1b[D\x1b[3~\r", from);
  // Up brings back the reply before: the latitude, as the longitude.
  from = answer(session, "Lat of observing site  ? ", "33.7\r", from);
  from = answer(session, "Long (W = -)           ? ", "\x1b[A\r", from);
  answer(session, "Time Zone  EST = -5    ? ", "-5\r", from);
  EXPECT_NE(read_until(session, "New name for Output file ? ", from), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
  EXPECT_EQ(read_file_bytes(settings.folder / "site.cfg"), "YaXbc\r\n33.7\r\n33.7\r\n-5\r\n");
}

// Where libedit cannot be loaded (a broken libedit.so.2 is found first), standard error says so
// once and replies are read as plain lines: the terminal echoes them and its erase key works.
TEST(SpineLineEditor, WithoutLibeditRepliesArePlainLines) {
  SessionSettings settings;
  settings.folder = fresh_test_folder();
  const std::filesystem::path libraries = settings.folder / "libraries";
  std::filesystem::create_directory(libraries);
  write_file_bytes(libraries / "libedit.so.2", "not a shared object");
  settings.on_terminal = true;
  settings.environment = {{"DISPLAY", ""},
                          {"WAYLAND_DISPLAY", ""},
                          {"TERM", "xterm-256color"},
                          {"LD_LIBRARY_PATH", libraries.string()}};
  ProgramSession session = start_session(settings);
  std::size_t from = answer(session, "CGA or EGA  (C or E)   ? ", "c\r", 0);
  from = answer(session, " F for file , or CR for new case? ", "\r", from);
  from = answer(session, "Name of observing site ? ", "Atlantx\x7f" "a\r", from);
  from = answer(session, "Lat of observing site  ? ", "33.75\r", from);
  from = answer(session, "Long (W = -)           ? ", "-84.39\r", from);
  answer(session, "Time Zone  EST = -5    ? ", "-5\r", from);
  EXPECT_NE(read_until(session, "New name for Output file ? ", from), std::string::npos);
  EXPECT_NE(session.shown.find("Name of observing site ? Atlantx"), std::string::npos)
      << "the terminal echoes the reply";
  EXPECT_EQ(finish_session(session, TerminalReading::lines), 0);
  EXPECT_EQ(read_file_bytes(settings.folder / "site.cfg"), "Atlanta\r\n33.75\r\n-84.39\r\n-5\r\n");
  const std::string notice = "kestavo: cannot load the line editor (" + libraries.string();
  const std::size_t said = session.shown.find(notice);
  EXPECT_NE(said, std::string::npos) << session.shown;
  EXPECT_EQ(session.shown.find("kestavo: cannot load", said + 1), std::string::npos) << "said twice";
}

}  // namespace
