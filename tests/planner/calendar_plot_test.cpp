// The darkness calendar drawn from real nights, probed pixel by pixel: the shade changes where
// the night's crossings are, the moon's overlay is where the moon is up, and the title and the
// legend are drawn.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "gfx/calendar_drawing.h"
#include "gfx/calendar_legend.h"
#include "planner/calendar_rows.h"
#include "planner/calendar_text.h"

namespace {

using namespace std::chrono;

struct Pixel {
  int red, green, blue;
};

Pixel pixel_at(const RgbImage& image, double x, double y) {
  const auto i = (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 3;
  return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
}

Pixel shade_pixel(SkyShade shade) {
  const PenColour c = shade_colour(shade);
  return {static_cast<int>(c.red * 255 + 0.5), static_cast<int>(c.green * 255 + 0.5),
          static_cast<int>(c.blue * 255 + 0.5)};
}

// A probe x beside x, away from the hour lines drawn over the rows.
double probe_x(const CalendarGeometry& g, double x, double direction) {
  double probe = x + 2 * direction;
  const double hour_width = (g.right - g.left) / (g.last_hour - g.first_hour);
  const double from_line = std::fmod(probe - g.left, hour_width);
  if (from_line < 1.5 || hour_width - from_line < 1.5) probe += 2.5 * direction;
  return probe;
}

bool near(Pixel a, Pixel b, int tolerance = 3) {
  return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
         std::abs(a.blue - b.blue) <= tolerance;
}

struct LondonDecember {
  Zone zone = *zone_from_text("Europe/London");
  std::vector<WholeNight> nights = std::vector<WholeNight>(31);
  CalendarPlot plot;
  PlotSize size{1200, 900};
  CalendarGeometry geometry;
  RgbImage image;

  LondonDecember() {
    whole_nights({51.5, -0.12, 0}, zone, year{2026} / December / 1, {}, nights);
    std::array<bool, 31> flags{};
    plot = calendar_plot(nights, flags, zone, {"London", 51.5, -0.12, "precise ephemeris", "kestavo 1.0.0"});
    geometry = calendar_geometry(plot, size);
    std::string error;
    image = calendar_image(plot, size, error);
    EXPECT_EQ(error, "");
  }

  double row_middle(int night) const { return geometry.top + (night + 0.4) * geometry.row_height; }
  double x_of(int night, UtcTime instant) const {
    return hour_x(geometry, axis_hour(nights[night], zone, instant));
  }
};

const LondonDecember& london() {
  static const LondonDecember calendar;
  return calendar;
}

TEST(CalendarPlot, TheShadeChangesAtEachCrossingWithinAPixelColumn) {
  const LondonDecember& c = london();
  ASSERT_EQ(c.image.width, 1200);
  for (int night : {0, 14, 30}) {
    const WholeNight& n = c.nights[night];
    const double y = c.row_middle(night);
    struct Edge {
      UtcTime time;
      SkyShade before, after;
    };
    const std::array<Edge, 4> edges{{{*n.sunset.setting, SkyShade::day, SkyShade::civil},
                                     {*n.astronomical.setting, SkyShade::astronomical, SkyShade::night},
                                     {*n.astronomical.rising, SkyShade::night, SkyShade::astronomical},
                                     {*n.sunset.rising, SkyShade::civil, SkyShade::day}}};
    for (const Edge& edge : edges) {
      const double x = c.x_of(night, edge.time);
      // The moon's overlay may lie over the dusk; probe only where it does not.
      bool moon_here = false;
      for (const MoonSpan& span : c.plot.rows[night].moon)
        moon_here |= hour_x(c.geometry, span.from) <= x + 3 && x - 3 <= hour_x(c.geometry, span.to);
      if (moon_here) continue;
      EXPECT_TRUE(near(pixel_at(c.image, probe_x(c.geometry, x, -1), y), shade_pixel(edge.before)))
          << night << " at " << x;
      EXPECT_TRUE(near(pixel_at(c.image, probe_x(c.geometry, x, +1), y), shade_pixel(edge.after)))
          << night << " at " << x;
    }
  }
}

TEST(CalendarPlot, TheMoonOverlayIsThereAtFullMoonAndNotAtNewMoon) {
  const LondonDecember& c = london();
  // 23:00 on the evening of the 9th (new moon) and of the 24th (full moon, 01:28 UT on the 24th).
  const double x = probe_x(c.geometry, hour_x(c.geometry, 11), +1);  // 23:00
  EXPECT_TRUE(near(pixel_at(c.image, x, c.row_middle(8)), shade_pixel(SkyShade::night)));
  EXPECT_FALSE(near(pixel_at(c.image, x, c.row_middle(23)), shade_pixel(SkyShade::night), 30));
  EXPECT_GT(c.plot.rows[23].illuminated_fraction, 0.95);
  EXPECT_LT(c.plot.rows[8].illuminated_fraction, 0.02);
}

TEST(CalendarPlot, TheTitleAndTheLegendAreDrawn) {
  const LondonDecember& c = london();
  auto inked = [&](double x0, double x1, double y0, double y1) {
    int count = 0;
    for (double y = y0; y < y1; ++y)
      for (double x = x0; x < x1; ++x) count += !near(pixel_at(c.image, x, y), {255, 255, 255}, 8);
    return count;
  };
  EXPECT_GT(inked(0, 600, 0, c.geometry.top * 0.6), 200);  // the title
  const double rows_end = c.geometry.top + 31 * c.geometry.row_height;
  EXPECT_GT(inked(0, 1200, rows_end + 25, c.size.height - 20), 1000);  // the legend
  EXPECT_NE(c.plot.title.find("London"), std::string::npos);
  EXPECT_NE(c.plot.subtitle.find("Europe/London (GMT)"), std::string::npos);
}

TEST(CalendarRows, ASummerTimeChangeIsMarkedWhereTheClockChanges) {
  const Zone zone = *zone_from_text("Europe/London");
  std::vector<WholeNight> nights(3);
  whole_nights({51.5, -0.12, 0}, zone, year{2026} / March / 28, {}, nights);
  const CalendarRow change = calendar_row(nights[0], zone, false);
  ASSERT_TRUE(change.clock_change.has_value());
  EXPECT_DOUBLE_EQ(*change.clock_change, 13);  // 01:00 GMT, when the clocks go to 02:00 BST
  EXPECT_EQ(change.clock_change_label, "+1 h");
  EXPECT_FALSE(calendar_row(nights[1], zone, false).clock_change.has_value());
}

TEST(CalendarRows, PolarNightsMidnightSunAndNoDarknessAreNoted) {
  struct Case {
    double latitude;
    year_month_day date;
    const char* note;
  };
  const Zone utc = *zone_from_text("UTC");
  for (const Case& c : {Case{78.2, year{2026} / December / 21, "polar night"},
                        Case{78.2, year{2026} / June / 21, "midnight sun"},
                        Case{51.5, year{2026} / June / 21, "no astronomical darkness"},
                        Case{51.5, year{2026} / December / 21, ""}}) {
    std::array<WholeNight, 1> night;
    whole_nights({c.latitude, 15, 0}, utc, c.date, {}, night);
    EXPECT_EQ(calendar_row(night[0], utc, false).note, c.note) << c.latitude;
  }
}

}  // namespace

namespace {

// The text calendar's cell colours, read back: each row is its label, then one background
// colour a slot.
TEST(CalendarText, EachSlotHasTheShadeOfItsHourAndTheLinesFit) {
  const LondonDecember& c = london();
  const std::string text = calendar_text(c.plot, 80);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  ASSERT_EQ(lines.size(), 2 + 1 + 31 + 1 + 2u);
  const std::string& ninth = lines[3 + 8];  // Wed 9 Dec: new moon, no moon in the dark
  EXPECT_EQ(ninth.rfind("Wed 9 Dec", 0), 0u);
  const int slots = 80 - 11 - 13;
  // The slots after the night's colour up to the next colour.
  const std::size_t night_from = ninth.find("\x1b[48;5;17m") + 10;
  const int night_slots = static_cast<int>(ninth.find("\x1b[48;5;25m", night_from) - night_from);
  // Dark from 17:57 to 05:57, twelve hours of the axis's.
  EXPECT_NEAR(night_slots, slots * 12.0 / (c.plot.last_hour - c.plot.first_hour), 1.5);
  const std::string& full = lines[3 + 23];  // Thu 24 Dec, full moon: the moon up in every dark slot
  const std::size_t full_night = full.find("\x1b[48;5;17m") + 10;
  EXPECT_EQ(full.substr(full_night, full.find("\x1b[48;5;25m", full_night) - full_night).find(' '),
            std::string::npos);
  for (const std::string& line : lines) {
    std::string visible;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\x1b') { i = line.find('m', i); continue; }
      if ((line[i] & 0xC0) != 0x80) visible += line[i];
    }
    EXPECT_LE(visible.size(), 80u) << line;
  }
}

}  // namespace
