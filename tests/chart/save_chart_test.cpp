// --save-chart: the screen saved as it stands, or the file's failure.
#include "chart/save_chart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/failure.h"
#include "gfx/display.h"
#include "gfx/png_image.h"
#include "tests/support/run_program.h"

namespace {

// A night line and a sunset mark, as the chart draws them.
GraphicsSurface chart_marks(ScreenMode mode) {
  GraphicsSurface surface;
  set_screen_mode(surface, mode);
  draw_line(surface, 320, 0, 320, 199);
  draw_ellipse(surface, 320, 40, 3, 0.85);
  return surface;
}

TEST(SaveChart, WritesTheScreenAsItStandsInItsColours) {
  const std::filesystem::path file = fresh_test_folder() / "chart.png";
  configure_display({DisplayChoice::none, file.string()});
  const GraphicsSurface surface = chart_marks(ScreenMode::cga);
  save_chart_if_asked(surface);
  const RgbImage saved = read_png(file.string());
  EXPECT_EQ(saved.width, 640);
  EXPECT_EQ(saved.height, 200);
  EXPECT_EQ(saved.rgb, surface_image(surface).rgb);
}

TEST(SaveChart, FailsWithTheFilesMessage) {
  const std::filesystem::path file = fresh_test_folder() / "missing" / "chart.png";
  configure_display({DisplayChoice::none, file.string()});
  try {
    save_chart_if_asked(chart_marks(ScreenMode::ega));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Path not found");
  }
}

}  // namespace
