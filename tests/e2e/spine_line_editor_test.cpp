// Replies edited on a terminal: the editing keys as terminals send them, and earlier replies.
#include <gtest/gtest.h>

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
  // Up brings back the reply before: the site name.
  from = answer(session, "Lat of observing site  ? ", "\x1b[A\r", from);
  from = answer(session, "Long (W = -)           ? ", "-84.4\r", from);
  answer(session, "Time Zone  EST = -5    ? ", "-5\r", from);
  EXPECT_NE(read_until(session, "New name for Output file ? ", from), std::string::npos);
  EXPECT_EQ(finish_session(session), 0);
  EXPECT_EQ(read_file_bytes(settings.folder / "site.cfg"), "YaXbc\r\nYaXbc\r\n-84.4\r\n-5\r\n");
}

}  // namespace
