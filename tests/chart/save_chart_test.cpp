// --save-chart: the screen saved as it stands, or the file's failure.
#include "chart/save_chart.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "console/display.h"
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

struct PhysChunk {
  bool found = false;
  std::uint32_t across = 0, down = 0;
  int unit = -1;
};

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < 4; ++k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// The pHYs chunk of a PNG file's bytes, walked chunk by chunk up to the image data.
PhysChunk phys_chunk(const std::string& png) {
  constexpr std::size_t signature = 8, chunk_overhead = 12;
  for (std::size_t at = signature; at + chunk_overhead <= png.size();) {
    const std::uint32_t length = big_endian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (type == "pHYs" && length == 9 && at + 8 + 9 <= png.size())
      return {true, big_endian(png, at + 8), big_endian(png, at + 12),
              static_cast<unsigned char>(png[at + 16])};
    if (type == "IDAT") break;  // the chunk comes before the image data
    at += chunk_overhead + length;
  }
  return {};
}

TEST(SaveChart, WritesTheScreenAsItStandsWithThePixelAspectOfThe4To3Screen) {
  struct Case {
    ScreenMode mode;
    int height;
    std::uint32_t across, down;  // pixels per unit: a pixel down/across times as tall as wide
  };
  const Case cases[] = {{ScreenMode::cga, 200, 12, 5}, {ScreenMode::ega, 350, 48, 35}};
  for (const Case& c : cases) {
    const std::filesystem::path file = fresh_test_folder() / "chart.png";
    const DisplaySettings settings{DisplayChoice::none, file.string()};
    const GraphicsSurface surface = chart_marks(c.mode);
    save_chart_if_asked(settings, surface);
    const RgbImage saved = read_png(file.string());
    EXPECT_EQ(saved.width, 640) << c.height;
    EXPECT_EQ(saved.height, c.height);
    EXPECT_EQ(saved.rgb, surface_image(surface).rgb) << "the pixels as they are, " << c.height;
    // Shown at 640 by 480, a pixel is 480/height times as tall as wide: 2.4 (CGA), 1.37 (EGA).
    const PhysChunk phys = phys_chunk(read_file_bytes(file));
    ASSERT_TRUE(phys.found) << c.height;
    EXPECT_EQ(phys.across, c.across) << c.height;
    EXPECT_EQ(phys.down, c.down) << c.height;
    EXPECT_EQ(phys.unit, 0) << "an aspect, not a resolution";
    EXPECT_DOUBLE_EQ(static_cast<double>(phys.across) / phys.down, 480.0 / c.height);
  }
}

TEST(SaveChart, FailsWithTheFilesMessage) {
  const std::filesystem::path file = fresh_test_folder() / "missing" / "chart.png";
  const DisplaySettings settings{DisplayChoice::none, file.string()};
  try {
    save_chart_if_asked(settings, chart_marks(ScreenMode::ega));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Path not found");
  }
}

}  // namespace
