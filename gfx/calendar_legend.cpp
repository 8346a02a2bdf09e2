/*
 * Gives the calendar its shade colours and moon opacity, and lays the legend out as a run of
 * swatches with words. draw_legend walks legend_items from left to right, measures each text
 * before placing it, and hands the square beside it to draw_swatch. The sky and moon swatches get
 * their look from shade_colour and moon_overlay_opacity.
 */
#include "gfx/calendar_legend.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Indexed by SkyShade's value, so the order here and in shade_names must follow that enum,
// brightest first.
constexpr std::array<PenColour, sky_shade_count> shade_colours{{
    {0xf7 / 255.0, 0xfb / 255.0, 0xff / 255.0},
    {0xc6 / 255.0, 0xdb / 255.0, 0xef / 255.0},
    {0x6b / 255.0, 0xae / 255.0, 0xd6 / 255.0},
    {0x21 / 255.0, 0x71 / 255.0, 0xb5 / 255.0},
    {0x08 / 255.0, 0x30 / 255.0, 0x6b / 255.0},
}};

constexpr std::array<std::string_view, sky_shade_count> shade_names{
    "Day", "Civil twilight", "Nautical twilight", "Astronomical twilight", "Dark"};

enum class Swatch { shade, moon_full, moon_new, disc, star };

struct LegendItem {
  Swatch swatch;
  // Read only for Swatch::shade; the other kinds carry night as a filler.
  SkyShade shade;
  std::string_view words;
};

constexpr std::array<LegendItem, 9> legend_items{{
    {Swatch::shade, SkyShade::day, shade_names[0]},
    {Swatch::shade, SkyShade::civil, shade_names[1]},
    {Swatch::shade, SkyShade::nautical, shade_names[2]},
    {Swatch::shade, SkyShade::astronomical, shade_names[3]},
    {Swatch::shade, SkyShade::night, shade_names[4]},
    {Swatch::moon_full, SkyShade::night, "Moon up: full"},
    {Swatch::moon_new, SkyShade::night, "Moon up: thin crescent"},
    {Swatch::disc, SkyShade::night, "Phase at mid-dark"},
    {Swatch::star, SkyShade::night, "Best nights; h:mm = dark hours without the moon"},
}};

void draw_swatch(Pen& pen, const LegendItem& item, double x, double y, double size) {
  switch (item.swatch) {
    case Swatch::shade:
      set_colour(pen, shade_colour(item.shade));
      fill_rectangle(pen, x, y, size, size);
      set_colour(pen, faint_ink, 0.6);
      fill_rectangle(pen, x, y + size - 1, size, 1);
      return;
    case Swatch::moon_full:
    case Swatch::moon_new:
      set_colour(pen, shade_colour(SkyShade::night));
      fill_rectangle(pen, x, y, size, size);
      // The moon's yellow lies over the night shade at 0.15 + 0.6 * 1 = 0.75 for full and at 0.15
      // for thin, so the night square has to be filled first.
      set_colour(pen, moon_colour,
                 moon_overlay_opacity(item.swatch == Swatch::moon_full ? 1.0 : 0.0));
      fill_rectangle(pen, x, y, size, size);
      set_colour(pen, moon_colour);
      fill_rectangle(pen, x, y + size * 0.8, size, size * 0.2);
      return;
    case Swatch::disc:
      draw_phase_disc(pen, x + size / 2, y + size / 2, size / 2, 0.6, true);
      return;
    case Swatch::star:
      set_colour(pen, best_colour);
      draw_star(pen, x + size / 2, y + size / 2, size / 2);
      return;
      return;
  }
}

}  // namespace

PenColour shade_colour(SkyShade shade) { return shade_colours[static_cast<int>(shade)]; }

double moon_overlay_opacity(double illumination) {
  return 0.15 + 0.6 * std::clamp(illumination, 0.0, 1.0);
}

void draw_legend(Pen& pen, double font, double top, double width) {
  double x = font * 0.6;
  double y = top;
  for (const LegendItem& item : legend_items) {
    const double item_width = font * 1.6 + text_width(pen, item.words, font, TextWeight::normal);
    // An item that would pass the right margin starts a new line. A line begins at 0.6 * font,
    // which is below font, so its first item stays put even when it is too wide, and no empty line
    // appears.
    if (x + item_width > width - font * 0.6 && x > font) {
      x = font * 0.6;
      y += font * 1.6;
    }
    draw_swatch(pen, item, x, y, font);
    // draw_swatch leaves its own colour set, so the ink is set again for each text.
    set_colour(pen, ink);
    draw_text(pen, item.words, x + font * 1.3, y + font * 0.85, font, TextWeight::normal);
    x += item_width + font * 0.9;
  }
}
