// The site's questions answered in advance keep their ranges: an answer out of range is
// refused with the range line and asked again at the keyboard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "site/site.h"
#include "tests/support/console_capture.h"
#include "tests/support/scripted_input.h"

namespace {

TEST(GivenSiteAnswers, KeepTheSiteRanges) {
  namespace fs = std::filesystem;
  const fs::path previous = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / ("kestavo_site_" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);

  ScriptedInput keyboard("45\n-0.12\n");
  Console console;
  console.answers = {{QuestionId::site_name, "Edge"},
                     {QuestionId::site_latitude, "91"},
                     {QuestionId::site_time_zone, "0"}};
  SiteRecord site;
  const std::string shown =
      captured_console(console, [&](Console& on) { site = load_or_ask_site(on); });
  fs::current_path(previous);
  fs::remove_all(folder);

  EXPECT_EQ(shown,
            "Name of observing site ? Edge\n"
            "Lat of observing site  ? 91\n"
            "Latitude must be from -90 to 90 degrees\n"
            "Lat of observing site  ? 45\n"
            "Long (W = -)           ? -0.12\n"
            "Time Zone  EST = -5    ? 0\n");
  EXPECT_EQ(site.name, "Edge");
  EXPECT_EQ(site.latitude, "45");
  EXPECT_EQ(site.longitude, "-0.12");
  EXPECT_EQ(site.time_zone, "0");
}

}  // namespace
