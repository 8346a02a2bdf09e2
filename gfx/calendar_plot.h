#pragma once
// The darkness calendar as a picture: one row a night, the zone's clock across from the
// evening to the morning, the sky shaded by the sun's depth, the moon's up-time over it, the
// moon's phase and the moonless dark hours at the row's end. Plain data, no astronomy: the
// planner fills it from the whole nights; drawing it is calendar_drawing.h.
#include <optional>
#include <string>
#include <vector>

// How dark the sky is, by the sun's centre: above -0.833 degrees, then below -0.833, -6, -12
// and -18. In order from the brightest.
enum class SkyShade { day, civil, nautical, astronomical, night };
constexpr int sky_shade_count = 5;

// Hours on a row's axis: hours of the zone's clock after noon of the row's date, so 0 is
// 12:00, 12 is midnight and 24 the next noon (a clock change moves the later times by its
// size, as the clock does).
struct ShadeSpan {
  double from = 0;  // hours on the axis
  double to = 0;    // hours on the axis, after from
  SkyShade shade = SkyShade::day;
};

struct MoonSpan {
  double from = 0;  // hours on the axis: the moon's upper limb above the horizon
  double to = 0;
};

struct CalendarRow {
  std::string label;                 // "Fri 25 Dec"
  std::string month_label;           // "December 2026" on a month's first row, else empty
  std::vector<ShadeSpan> sky;        // in time order, covering the night's window
  std::vector<MoonSpan> moon;        // in time order
  double moon_opacity = 0;           // [0, 1]: the moon overlay's opacity (its illumination)
  double illuminated_fraction = 0;   // [0, 1]: the moon's lit fraction, for the phase disc
  bool waxing = false;               // lit on the right (new to full), else on the left
  std::string moonless;              // the moonless dark hours, "11:32"
  bool best = false;                 // one of the run's best nights
  std::string note;                  // "polar night", "midnight sun", "no astronomical dark"
  std::optional<double> clock_change;  // where the zone's clock changed, hours on the axis
  std::string clock_change_label;      // "+1 h", "-1 h", "+0:30"
};

struct CalendarPlot {
  std::string title;     // "Darkness calendar: London, 51.50 N 0.12 W, December 2026"
  std::string subtitle;  // the zone with its abbreviations, the ephemeris
  std::string corner;    // the program and its version, in the bottom right corner
  double first_hour = 0;   // the axis shown: hours after noon, whole hours, [0, first_hour + 1]
  double last_hour = 24;   // hours after noon, up to 25
  std::vector<CalendarRow> rows;
};
