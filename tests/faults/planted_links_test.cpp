// The program run by root in a shared sticky folder where the user `nobody` planted links named
// SITE.cfg and SUN.TWI to root's own files: it follows neither, for reading (the site questions
// come although the file holds a site) or for writing, and root's files stay as they were.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/report_session.h"
#include "tests/faults/folder_names.h"
#include "tests/support/planted_link.h"
#include "tests/support/run_program.h"

namespace {

TEST(PlantedLinks, NeitherTheSiteFileNorTheReportIsReachedThroughThem) {
  if (geteuid() != 0) GTEST_SKIP() << "planting a link as another user takes root";
  struct Case {
    const char* what;
    const char* planted;     // the link's name
    std::string secret;      // what root's file holds: for the site, a site file it could read
    std::string site;        // a site file of root's own in the folder, or none
    std::string replies;
    std::string message;
  };
  const Case cases[] = {
      {"site.cfg", "SITE.cfg", atlanta, "", "c\n\nAtlanta\n33.75\n-84.39\n-5\n",
       "Time Zone  EST = -5    ? -5\n"},
      {"the report", "SUN.TWI", "root only\r\n", atlanta, "c\n\n\n2\n", "Number of days ? 2\n"},
  };
  for (const Case& c : cases) {
    const SharedStickyFolder shared;
    ASSERT_FALSE(shared.path.empty());
    const auto target = fresh_test_folder() / "root_only";
    write_file_bytes(target, c.secret);
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_TRUE(plant_link_as_nobody(target, shared.path / c.planted)) << c.what;
    if (!c.site.empty()) write_file_bytes(shared.path / "SITE.cfg", c.site);
    const ProgramRun run = run_program({"--today=1990-06-14"}, c.replies, shared.path);
    const std::string refused = std::string("Path/File access error in opening ") +
                                (c.site.empty() ? "site.cfg" : "SUN.TWI") + " for writing\n";
    EXPECT_NE(run.output.find(c.message + refused), std::string::npos) << c.what << "\n" << run.output;
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(read_file_bytes(target), c.secret) << c.what;
    EXPECT_EQ(names_in(shared.path).count(c.planted), 1u) << c.what << ": the link is left alone";
  }
}

}  // namespace
