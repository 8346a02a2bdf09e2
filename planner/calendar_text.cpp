/*
 * Draws a calendar plot as lines of terminal text, with the same hour line above and below the
 * nights. The width left after the label and the row's end is divided into equal slots, and each
 * slot shows the sky and moon at its middle instant. Hour labels and rows use the same slot width,
 * so they must be given the same slot count to line up.
 */
#include "planner/calendar_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int label_width = 11;    // "Fri 25 Dec "
constexpr int row_end_width = 13;  // " 100% 11:32 *"
// Leaves 40 - 11 - 13 = 16 slots for the sky on the narrowest calendar.
constexpr int smallest_columns = 40;

// The shades in the terminal's 256-colour cube, lightest to darkest, near the picture's blues.
constexpr std::array<int, sky_shade_count> shade_colour_index{231, 153, 74, 25, 17};
constexpr int moon_colour_index = 221;
constexpr int outside_index = 250;  // grey: outside the night's window
constexpr const char* upper_half_block = "\u2580";
constexpr const char* reset = "\x1b[0m";

std::string background(int index) { return "\x1b[48;5;" + std::to_string(index) + "m"; }
std::string foreground(int index) { return "\x1b[38;5;" + std::to_string(index) + "m"; }

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::optional<SkyShade> shade_at(const CalendarRow& row, double hour) {
  // A span holds its start but not its end, so an hour where two spans meet belongs to the later
  // one.
  for (const ShadeSpan& span : row.sky)
    if (span.from <= hour && hour < span.to) return span.shade;
  return std::nullopt;
}

bool moon_up_at(const CalendarRow& row, double hour) {
  return std::any_of(row.moon.begin(), row.moon.end(),
                     [&](const MoonSpan& span) { return span.from <= hour && hour < span.to; });
}

// The clock's hours over the slots, every third hour or as room allows.
std::string hour_line(const CalendarPlot& plot, int slots) {
  std::string line(label_width + slots, ' ');
  const double per_slot = (plot.last_hour - plot.first_hour) / slots;
  // Keeps labels about six slots apart where it can. With 56 slots, 14 hours give 1.5 hours in six
  // slots and a label every 2; 24 hours give about 2.6 and a label every 3.
  const int step = per_slot * 6 <= 2 ? 2 : per_slot * 6 <= 3 ? 3 : 6;
  for (int hour = static_cast<int>(std::ceil(plot.first_hour)); hour <= plot.last_hour; ++hour) {
    // Hours count from noon, and 12 divides by each possible step, so the clock hours printed are
    // multiples of the step too: hour 6 prints as 18.
    if (hour % step != 0) continue;
    const int slot = static_cast<int>(std::lround((hour - plot.first_hour) / per_slot));
    char text[4];
    std::snprintf(text, sizeof text, "%02d", (12 + hour) % 24);
    // A label that would run past the last slot is dropped, so the line can't grow wider than the
    // rows.
    if (slot + 2 <= slots) line.replace(label_width + slot, 2, text);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + "\n";
}

std::string row_line(const CalendarPlot& plot, const CalendarRow& row, int slots) {
  const double per_slot = (plot.last_hour - plot.first_hour) / slots;
  std::string line = padded(row.label, label_width);
  int colour = -1;  // the background set last; a colour is sent only where it changes
  for (int slot = 0; slot < slots; ++slot) {
    // With a first hour of 7 and slots of 0.25, slot 0 is read at 7.125. A span that covers no
    // slot's middle doesn't show.
    const double hour = plot.first_hour + (slot + 0.5) * per_slot;
    const std::optional<SkyShade> shade = shade_at(row, hour);
    const int wanted = shade ? shade_colour_index[static_cast<int>(*shade)] : outside_index;
    if (wanted != colour) line += background(colour = wanted);
    // The block fills the upper half of the cell with the moon's colour, and the lower half still
    // shows the sky's background.
    line += moon_up_at(row, hour) ? foreground(moon_colour_index) + upper_half_block : " ";
  }
  char end[32];
  std::snprintf(end, sizeof end, " %3.0f%% %5s%s", std::round(row.illuminated_fraction * 100),
                row.moonless.c_str(), row.best ? " *" : "");
  // The reset comes before the figures so that the last slot's colours don't run on into them.
  return line + reset + end + (row.note.empty() ? "" : "  " + row.note) + "\n";
}

std::string legend() {
  std::string text;
  constexpr std::array<const char*, sky_shade_count> names{"day", "civil", "nautical",
                                                           "astronomical", "dark"};
  for (int i = 0; i < sky_shade_count; ++i)
    text += background(shade_colour_index[i]) + "  " + reset + " " + names[i] + "  ";
  text += background(shade_colour_index.back()) + foreground(moon_colour_index) +
          upper_half_block + upper_half_block + reset + " moon up\n";
  return text + "Then: the moon's lit %, the dark hours without the moon, * the best nights.\n";
}

}  // namespace

std::string calendar_text(const CalendarPlot& plot, int columns) {
  // A terminal of 80 columns has 56 slots.
  const int slots = std::max(smallest_columns, columns) - label_width - row_end_width;
  std::string text = plot.title + "\n" + plot.subtitle + "\n" + hour_line(plot, slots);
  for (const CalendarRow& row : plot.rows) text += row_line(plot, row, slots);
  return text + hour_line(plot, slots) + legend();
}
